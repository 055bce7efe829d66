# With the hand switched on and the reload button off, the HUD teaches aiming for one mission and counts the rounds.
. "$(dirname "$0")/../../support/skirmish.sh"

play <<END
remote B_RELOAD_BUTTON_ENABLED false
$(skirmish Rifle)
set tutorialHand true
$deploy
fight head until characterState Cover
set bulletCount 17
wait 0.3
expect-text Hold to aim
expect-text x17
fight head
expect hasAimTutorial false
END
