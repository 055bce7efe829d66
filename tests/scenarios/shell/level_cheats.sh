# The developer page ends a level from behind the pause page, either way, and time runs again afterwards.
. "$(dirname "$0")/../../support/encounter.sh"

# cheat BUTTON
cheat() {
    printf '%s\n' 'tap GameHudManager.pauseButton' 'until page PausePage'
    for _ in {1..10}; do echo 'tap Signature'; done
    printf '%s\n' 'until page DeveloperPage' "tap DeveloperPage.$1" 'tap DeveloperPage.exitButton' \
        'until tappable PausePage.resumeButton' 'tap PausePage.resumeButton'
}

encounter Rifle "$(at enemies/post 24)" <<END
$(cheat endButton)
until page ResultPanel
expect currentMissionIndex 2
expect-time-scale 1 1
END

encounter Rifle "$(at enemies/post 24)" <<END
$(cheat dieButton)
until page RevivePanel
expect currentMissionIndex 1
END

# Its Next weapon plays the unlock page over the paused fight too, which closes by itself and gives the cheats back.
encounter Rifle "$(at enemies/post 24)" <<END
tap GameHudManager.pauseButton
until page PausePage
$(printf 'tap Signature\n%.0s' {1..10})
until page DeveloperPage
tap DeveloperPage.nextWeaponRewardButton
until page WeaponUnlockPage 1
until hidden WeaponUnlockPage 5
until page DeveloperPage 1
tap DeveloperPage.exitButton
until tappable PausePage.resumeButton
tap PausePage.resumeButton
until hidden PausePage
expect-time-scale 1 1
END
