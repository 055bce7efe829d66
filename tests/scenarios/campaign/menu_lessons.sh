# Each lesson of the menu is followed to its end by tapping where the pointer points.
. "$(dirname "$0")/../../support/scenario.sh"

# at MISSION: a rich player to whom no other pop-up is due.
at() {
    fresh_data
    save progression_data '{"currentMissionIndex":'$1',"completedMissionCount":'$1'}'
    save player_data '{"money":50000}'
    save store_save_data '{"hasNoAds":true}'
    remote_config '{"B_UPGRADE_SUGGESTION_ENABLED":false,"B_LEAGUE_ENABLED":false}'
    play <<<'until page MissionPage'
}
# given_a_new_rifle: the same at mission 3, with a new rifle owned, so that the equip lesson can lead to it.
given_a_new_rifle() {
    at 3
    edit_saved weapon_data '.availableWeapons += [{"key":"terrier","level":1}]'
}
readonly back_to_the_front='tap-pointer
until page MissionPage 1
tap-pointer
until hidden PointerView 1
fight head until isPlaying true'

at 3
edit_saved weapon_data '.availableWeapons[].cardCount = 50'
play <<END
until page ArmoryPage
until hidden LoadingPanel
tap-pointer
$back_to_the_front
END
expect_saved weapon_data '.availableWeapons[] | select(.key == "wren").level' 2
play <<<$'wait 8\nuntil page MissionPage 0'

at 6
edit_saved agent_data '.availableAgentList[0].cardCount = 50'
play <<END
until page SoldierPage
until hidden LoadingPanel
tap-pointer
$back_to_the_front
END
expect_saved agent_data '.availableAgentList[0].level' 2

given_a_new_rifle
play <<END
set equipTutorial true
until page ArmoryPage
until hidden LoadingPanel
tap-pointer
tap-pointer
expect currentRifleKey terrier
$back_to_the_front
END

# After a win the start of the next mission cuts the lesson off, and still the pointer goes.
given_a_new_rifle
play <<END
level-pop-ups
advance-to MissionPage.playButton
tap MissionPage.playButton
fight
set equipTutorial true
advance-to-page ArmoryPage
until hidden LoadingPanel
tap-pointer
tap-pointer
$back_to_the_front
END

# Leaving the page ends a lesson.
play <<'END'
set equipTutorial true
set currentRifleKey wren
until page ArmoryPage
until tappable MissionTab
tap MissionTab
until hidden PointerView 1
END

# A player who strays to another tab or item is pointed back to the one that the lesson is about, not at whatever now
# lies where it was: a premium sniper's cell, a wrong weapon's dead upgrade button, another agent's price.
at 3
edit_saved weapon_data '.availableWeapons[].cardCount = 50'
play <<END
until page ArmoryPage
until hidden LoadingPanel
tap SniperTab
tap-pointer
tap thresher
tap-pointer
tap-pointer
$back_to_the_front
END
expect_saved weapon_data '.availableWeapons[] | select(.key == "wren").level' 2

given_a_new_rifle
play <<END
set equipTutorial true
until page ArmoryPage
until hidden LoadingPanel
tap SniperTab
tap-pointer
tap-pointer
tap wren
tap-pointer
tap-pointer
expect currentRifleKey terrier
$back_to_the_front
END

at 6
edit_saved agent_data '.availableAgentList[0].cardCount = 50'
play <<END
until page SoldierPage
until hidden LoadingPanel
tap commando
tap-pointer
tap-pointer
$back_to_the_front
END
expect_saved agent_data '.availableAgentList[0].level' 2

# The finger hides while a pop-up lies over what it points at, which a tap there would not reach: the settings, or the
# upgrade suggestion that the play button opens.
at 9
remote_config '{"B_LEAGUE_ENABLED":false}'
edit_saved weapon_data '.availableWeapons[].cardCount = 50'
play <<'END'
advance-to-page ArmoryPage
until hidden LoadingPanel
tap-pointer
tap-pointer
until page MissionPage 1
tap MissionPage.settingsButton
until hidden PointerView 1
tap ResumeButton
until page PointerView 1
tap-pointer
until page UpgradeSuggestionPage 1
until hidden PointerView 1
tap UpgradeSuggestionPage/Popup/Frame/Body/SkipButton
fight head until isPlaying true
END
