# Energy is spent, refused, caught up and refilled.
. "$(dirname "$0")/../../support/scenario.sh"

# config MAXIMUM
config() {
    echo '{"EnergySystem":{"EnergyRefillInterval":600,"MaxEnergyLimit":'$1',"InitialEnergy":1,"RVEnergyAmount":3,"HCEnergyAmount":20,"HCEnergyCost":50}}'
}
# limited CONFIG: the remote values that switch energy on, with a limit, under that configuration.
limited() {
    jq -n --arg energy "$1" '{B_ENERGY_SYSTEM_ENABLED: true, B_UNLIMITED_ENERGY_ENABLED: false, S_ENERGY_SYSTEM_CONFIG: $energy}'
}
save progression_data '{"currentMissionIndex":1,"completedMissionCount":1}'
save player_data '{"gold":70}'
remote_config "$(limited "$(config 10)")"

play --now 2026-01-05T12:00:00 <<'END'
advance-to MissionPage.playButton
wait 1
expect-text 1/10
tap MissionPage.playButton
expect currentEnergy 0
fight
advance-to MissionPage.playButton
tap MissionPage.playButton
until page EnergyStorePage
expect-text Not enough energy
expect-fits
clock +1200
until var currentEnergy 2 2
tap EnergyStorePage.rewardedButton
until var currentEnergy 5 2
adverts close
until tappable EnergyStorePage.rewardedButton
tap EnergyStorePage.rewardedButton
wait 2
expect currentEnergy 5
tap EnergyStorePage.purchaseButton
expect currentEnergy 25
expect gold 20
tap EnergyStorePage.purchaseButton
until page StorePage
clock +6000
wait 2
expect currentEnergy 25
END
expect_events 1 '.name == "Runout_Energy"'
expect_saved energy_data .currentEnergy 25

# Time away counts, and the schedule keeps its phase.
save energy_data '{"currentEnergy":5,"nextGenerateTime":"2026-01-06T12:01:40"}'
play --now 2026-01-06T12:25:00 <<'END'
advance-to MissionPage.playButton
expect currentEnergy 8
clock +400
until var currentEnergy 9 2
clock +9000
wait 2
expect currentEnergy 10
END

# A configuration that arrives late and raises the maximum starts the refill.
play --now 2026-01-07T12:00:00 --remote-config "$scratch/late.json" <<END
advance-to MissionPage.playButton
remote S_ENERGY_SYSTEM_CONFIG $(config 12)
until var maxEnergy 12 5
expect currentEnergy 10
clock +600
until var currentEnergy 11 2
END

# Under a limit with no end, a save from ten years ago catches up at once and in its phase; no interval fills it.
unbounded() {
    limited "$(config 2147483647 | sed "s/Interval\":600/Interval\":$1/")"
}
remote_config "$(unbounded 600)"
save energy_data '{"currentEnergy":0,"nextGenerateTime":"2016-01-08T12:05:00"}'
play --now 2026-01-08T12:00:00 <<'END'
wait 1
expect currentEnergy 526032
clock +290
wait 1
expect currentEnergy 526032
clock +10
until var currentEnergy 526033 2
END
remote_config "$(unbounded 0)"
play <<'END'
wait 1
expect currentEnergy 2147483647
END

# Energy bought in an amount that no count of flying icons could show is still granted, and flies what fits.
remote_config "$(limited "$(config 10 | sed 's/"HCEnergyAmount":20/"HCEnergyAmount":1073741824/')")"
save energy_data '{"currentEnergy":0,"nextGenerateTime":"2026-01-09T12:10:00"}'
save player_data '{"gold":70}'
play --now 2026-01-09T12:00:00 <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
until page EnergyStorePage
tap EnergyStorePage.purchaseButton
expect currentEnergy 1073741824
wait 3
END

# A reminder only for a point that is still to come: none once energy is full again.
reminders() { jq -c '[.scheduled[] | select(.text | test("energy")) | .fireTime[:16]]' "$data/notifications.json"; }
remote_config "$(limited "$(config 10)")"
save energy_data '{"currentEnergy":10,"nextGenerateTime":"2026-01-10T12:00:00"}'
play --now 2026-01-10T12:00:00 <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
expect currentEnergy 9
background
foreground
clock +601
until var currentEnergy 10 2
background
END
expect_equal "the reminders when full" "$(reminders)" '[]'
save energy_data '{"currentEnergy":9,"nextGenerateTime":"2026-01-10T12:10:00"}'
play --now 2026-01-10T12:00:00 <<'END'
background
END
expect_equal "the reminders while short" "$(reminders)" '["2026-01-10T12:10"]'

# Back from the background, as the reminder brings him, Play finds the points that came while he was away.
save energy_data '{"currentEnergy":0,"nextGenerateTime":"2026-01-11T12:10:00"}'
play --now 2026-01-11T12:00:00 <<'END'
advance-to MissionPage.playButton
background
wait 7200
foreground
tap MissionPage.playButton
until page LoadingPanel 2
expect currentEnergy 9
END

# None either while energy limits nothing: bought without end, or switched off.
save energy_data '{"currentEnergy":9,"hasInfinityEnergy":true,"nextGenerateTime":"2026-01-12T12:10:00"}'
play --now 2026-01-12T12:00:00 <<<'background'
expect_equal "the reminders with endless energy" "$(reminders)" '[]'
save energy_data '{"currentEnergy":9,"nextGenerateTime":"2026-01-12T12:10:00"}'
remote_config "$(jq -n --arg energy "$(config 10)" '{B_ENERGY_SYSTEM_ENABLED: false, S_ENERGY_SYSTEM_CONFIG: $energy}')"
play --now 2026-01-12T12:00:00 <<<'background'
expect_equal "the reminders with energy off" "$(reminders)" '[]'

# Quitting leaves the game as going to the background does: the reminder set then goes once energy is full again.
remote_config "$(limited "$(config 10)")"
save energy_data '{"currentEnergy":3,"nextGenerateTime":"2026-01-13T12:10:00"}'
save player_data '{"gold":70}'
play --now 2026-01-13T12:00:00 <<'END'
advance-to MissionPage.playButton
background
foreground
tap EnergyView.button
until page EnergyStorePage
tap EnergyStorePage.purchaseButton
expect currentEnergy 23
END
expect_equal "the reminders after a quit when full" "$(reminders)" '[]'

# Switched on or off remotely while the Mission tab is open, the badge and the counter follow what Play then does.
remote_config "$(jq -n --arg energy "$(config 10)" \
    '{B_ENERGY_SYSTEM_ENABLED: false, B_UNLIMITED_ENERGY_ENABLED: false, S_ENERGY_SYSTEM_CONFIG: $energy}')"
save energy_data '{"currentEnergy":6,"nextGenerateTime":"2026-01-14T12:10:00"}'
shown=$(play --now 2026-01-14T12:00:00 <<'END'
advance-to MissionPage.playButton
wait 1
remote B_ENERGY_SYSTEM_ENABLED true
until var energySystemEnabled true 5
wait 1.5
expect-text 6/10
expect-text -1
remote B_ENERGY_SYSTEM_ENABLED false
until var energySystemEnabled false 5
wait 1
texts
tap MissionPage.playButton
until page LoadingPanel 2
expect currentEnergy 6
END
)
expect_equal "the energy shown once switched off" "$(jq -c '[.[] | select(. == "-1" or test("/10$"))]' <<<"$shown")" '[]'

# Closing the refill page leaves him on the Mission tab with what he had, and Play offers it again.
remote_config "$(limited "$(config 10)")"
save energy_data '{"currentEnergy":0,"nextGenerateTime":"2026-01-15T12:10:00"}'
play --now 2026-01-15T12:00:00 <<'END'
advance-to MissionPage.playButton
tap MissionPage.playButton
until page EnergyStorePage
tap EnergyStorePage.closeButton
until hidden EnergyStorePage 1
expect isPlaying false
expect currentEnergy 0
tap MissionPage.playButton
until page EnergyStorePage 1
END

# Out of energy, the counter shows the time to the next point in whole minutes, also under a refill of two hours.
remote_config "$(limited "$(config 10 | sed 's/Interval":600/Interval":7200/')")"
save energy_data '{"currentEnergy":0,"nextGenerateTime":"2026-01-16T13:59:50"}'
play --now 2026-01-16T12:00:00 <<'END'
advance-to MissionPage.playButton
wait 1
expect-text 119:
END

# Out of energy, the counter reads every second of the wait at 50 frames a second and on uneven frames.
remote_config "$(limited "$(config 10)")"
for frames in "1/50 0" "1/45 0.5"; do
    save energy_data '{"currentEnergy":0,"nextGenerateTime":"2026-01-17T12:10:00"}'
    play --now 2026-01-17T12:00:00 --seed 3 --frame-seconds "${frames% *}" --frame-jitter "${frames#* }" <<END
advance-to MissionPage.playButton
ui-log $scratch/energy_ui.jsonl
wait 100
END
    expect_every_second "$scratch/energy_ui.jsonl" EnergyView/Counter/Label 100
done
