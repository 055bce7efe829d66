# Each kind of bullet is chosen on its page and does what the page says.
. "$(dirname "$0")/../../support/encounter.sh"

man() { echo '{ "template": "enemies/spawner", "position": ['$1', 0, '$2'], "with": { "cover": "enemies/cover_open" } }'; }
squad="$(man 0 16), $(man -2.5 18), $(man 2.5 19)"

# Skipping the free offer keeps it free; taking it does not.
encounter Rifle "$squad" <<'END'
set playerCoverTime 1000
offer-bullets Explosive
wait 0.6
shot special_reveal.png
until tappable SpecialBulletUpsellPage.freeSkipButton
shot special_offer.png
tap SpecialBulletUpsellPage.freeSkipButton
wait 1
offer-bullets Explosive
until tappable SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.collectButton
wait 0.3
shot special_taken.png
expect-fits
tap SpecialBulletUpsellPage.tapToContinueButton
expect hasSpecialBulletTutorial false
fight body until rifleHitCount 1
expect currentKillCount 1
release
wait 0.3
shot explosive.png
END

# Under rapid fire a sniper is ready again before he ducks. A tap on the pause button in that moment fires nothing.
setup='remote B_SLOW_MOTION_KILL_ENABLED false' encounter Sniper "$squad" <<'END'
offer-bullets RapidFire
until tappable SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.collectButton
tap SpecialBulletUpsellPage.tapToContinueButton
wait 0.5
fight head until sniperShootCount 1
wait 0.7
expect characterState Aim
tap GameHudManager.pauseButton
wait 0.5
expect sniperShootCount 1
tap PausePage.resumeButton
until var characterState Cover 3
expect sniperShootCount 1
END

# A missed video leaves the offer open. The perk ends with the level, won or left.
for ending in 'fight' $'tap GameHudManager.pauseButton\nwait 0.5\ntap PausePage.backToMenuButton'; do
    encounter Rifle "$squad" <<END
set hasSpecialBulletTutorial false
adverts close
offer-bullets RapidFire
until tappable SpecialBulletUpsellPage.rewardedButton
tap SpecialBulletUpsellPage.rewardedButton
wait 1
expect fireRateBonus 0
shot special_video.png
adverts reward
tap SpecialBulletUpsellPage.rewardedButton
until tappable SpecialBulletUpsellPage.tapToContinueButton
tap SpecialBulletUpsellPage.tapToContinueButton
wait 0.5
expect fireRateBonus 50
$ending
advance-to MissionPage.playButton
expect fireRateBonus 0
END
done

choose() {
    echo "offer-bullets Elemental
wait 0.5
shot elemental_offer.png
expect-fits
tap $1Card
wait 0.5"
}
leave=$'tap ElementalBulletPage.continueButton\nwait 0.3'

# One hit, which does not kill, and the fire does the rest. The second choice is refused.
encounter Rifle "$squad" <<END
$(choose Fire)
shot elemental_chosen.png
tap IceCard
wait 0.2
expect-text already chosen
$leave
fight body until rifleHitCount 1
release
expect currentKillCount 0
wait 0.6
shot fire.png
until var currentKillCount 1 3
END

# A frozen man does not shoot, and takes up the fight again. These cards cost a video.
encounter Sniper "$(man 0 18)" <<END
set hasElementalBulletTutorial false
$(choose Ice)
$leave
fight body until sniperHitCount 1
wait 0.6
shot ice.png
until var characterState Cover
set playerCoverTime 0.1
fight exposed until characterState Aim
wait 1.2
expect playerHealth 150
until var playerHealth <150 10
END

# A refused video claims nothing: another card can still be loaded.
encounter Rifle "$(man 0 18)" <<END
set hasElementalBulletTutorial false
adverts close
$(choose Fire)
wait 1
adverts reward
tap IceCard
wait 2
expect-text Loaded!
$leave
END

# Lightning hurts those who were never aimed at.
encounter Rifle "$squad" <<END
$(choose Lighting)
$leave
fight body until rifleHitCount 1
release
wait 0.42
shot lightning.png
expect-text 45
END
