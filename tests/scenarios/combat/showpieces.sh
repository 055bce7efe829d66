# Each encounter is played through the pointer, the way in which it is meant to be solved.
. "$(dirname "$0")/../../support/encounter.sh"

encounter Rifle "$(at encounters/fuel_dump 20), $(at enemies/post 36)" <<'END'
wait 2
shot fuel_dump.png
shoot FirstDrum until explosionEvent
expect currentKillCount 3
wait 1.3
shot barrel_chain.png
wait 0.5
shot barrel_chain_late.png
fight
expect currentKillCount 4
END

encounter Rifle "$(at encounters/gas_trap 19)" <<'END'
shoot ToxicBarrel until destroyToxicBarrelEvent
wait 1.5
shot gas_cloud.png
wait 12
expect currentKillCount 2
fight
expect currentKillCount 3
END

encounter Rifle "$(at encounters/brick_wall 17)" <<'END'
shoot Wall until wallBrokeEvent
wait 0.45
shot broken_wall.png
fight
shot broken_wall_late.png
expect currentKillCount 2
END

encounter Rifle "$(at encounters/staff_car 20)" <<'END'
wait 2
shoot Car until destroyCarEvent
wait 1.3
shot car.png
expect currentKillCount 2
END

# The flame spares whoever keeps down, and burns whoever aims, long before any bullet could land.
encounter Sniper "$(at encounters/flame_team 12)" <<'END'
set playerCoverTime 1000
wait 4.2
shot flame.png
wait 10
expect playerHealth 150
fight exposed until playerHealth 130
release
shoot Thrower until targetReceiveHit
wait 1
shot flame_tank_leak.png
wait 1
shot flame_tank.png
until var currentKillCount 2 1
END

# The allies kill nobody, and draw all fire while they live.
encounter Rifle "$(at encounters/allied_pair 8 '{"deadTimer":0}'), $(at enemies/post 24)" <<'END'
wait 3
shot allies.png
wait 20
expect currentKillCount 0
fight exposed until playerHealth 140
fight
expect currentKillCount 1
END

# A stealth start lasts while the sentry looks away, and ends three seconds after he has seen the player.
alarm=local:quiet encounter Sniper "$(at enemies/spawner 18 '{"facing":[0,0,0]}')" <<'END'
wait 20
expect alarm false
fight
expect currentKillCount 1
END

alarm=local:quiet encounter Sniper "$(at enemies/post 18 '{"from":[2,0,0]}')" <<'END'
wait 1.5
shot detection.png
expect alarm false
until var alarm true 1.5
END
