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
