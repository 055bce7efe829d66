# A burning car that a blast kills stays whole where it stood, but it is a wreck: its fire goes out, and a rifle held
# over it spends no rounds on it.
. "$(dirname "$0")/../../support/encounter.sh"

car='{ "template": "props/car", "position": [0, 0, 20], "rotation": [0, 100, 0] }'
# Just before the car, so that the crosshair is on the car once the barrel is gone.
barrel='{ "template": "props/explosive_barrel", "position": [-1, 0, 18.2] }'
rounds=$(encounter Rifle "$car, $barrel, $(at enemies/post 36)" <<'END'
set playerBaseHealth 100000
shoot Car until targetReceiveHit
wait 0.3
shoot Car until targetReceiveHit
wait 0.3
shoot Car until targetReceiveHit
wait 0.3
shoot Car until targetReceiveHit
wait 0.3
shoot Car until targetReceiveHit
wait 1
shot dead_car_burning.png
shoot ExplosiveBarrel until explosionEvent
wait 3
get bulletCount
press 720 520
wait 2
shot dead_car_held.png
get bulletCount
release
wait 3
shot dead_car_out.png
END
)
before=$(sed -n 2p <<<"$rounds") after=$(sed -n 3p <<<"$rounds")
expect_equal "rounds after holding the finger over the wreck" "$after" "$before"
