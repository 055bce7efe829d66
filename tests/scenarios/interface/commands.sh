#!/usr/bin/env bash
# The touch commands refuse what a finger could not do, and the services' screens fit in every language.
. "$(dirname "$0")/../../support/scenario.sh"

expect_exit 0 play <<'END'
preview kit/sheet
tap TextField
type Ann\ba
expect-text Ana
scroll-to Card[4]
expect-text Locked
monkey 20
END

expect_exit 1 play <<<$'preview kit/sheet\ntap Card[4]'
expect_error 'off the screen'
expect_exit 1 play <<<$'preview kit/sheet\ntap Dim'
expect_error 'hidden'
expect_exit 1 play <<<$'preview kit/sheet\nspawn services/Consent\ntap PromptDialog.noButton\ntap Tab[1]'
expect_error 'Tab\[1\] is covered by ConsentDialog'
# A card's words lie on its plate, and a pill's beside its icon.
expect_exit 1 play <<<$'preview kit/sheet\nexpect-apart Pill/Label Pill/Icon\nexpect-apart Card/Label Card/Plate'
expect_error 'line 3: .*Card/Label runs into Card/Plate'

# A page that pops in from nothing takes no touch in its first frame: a tap then would reach the dim behind it.
menu=$'remote B_NEW_TUTORIAL_ENABLED false\nsave progression_data {"currentMissionIndex":12}\nadvance-to MissionPage.playButton\npause'
expect_exit 1 play <<<"$menu"$'\ntap PausePage.resumeButton'
expect_error 'resumeButton takes no touch at its middle yet'
expect_exit 0 play <<<"$menu"$'\nuntil tappable PausePage.resumeButton\ntap PausePage.resumeButton\nuntil hidden PausePage 1'

for language in English French German Spanish; do
    {
        echo "language $language"
        printf 'preview services/%s\nexpect-fits\n' Banner Consent NoLink Review Interstitial RewardedVideo{,,,}
    } | play
done
