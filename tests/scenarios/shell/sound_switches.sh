# Switching music or sound off on the pause page silences what is playing under it, not only what comes later.
. "$(dirname "$0")/../../support/encounter.sh"

# A quiet enemy's warning beats its tension as music; the pause holds the warning, not the music.
heard=$(alarm=local:quiet encounter Sniper "$(at enemies/post 18 '{"from":[2,0,0]}')" <<'END'
wait 1
pause
wait 1
sounds
tap SettingsView.musicToggle
wait 3
sounds
tap SettingsView.musicToggle
tap SettingsView.soundToggle
wait 3
sounds
END
)
expect_equal "the sounds paused, with the music off, and with the sound off" "$(tail -n3 <<<"$heard" | xargs)" \
    '[ambience_beach,tension] [] [ambience_beach]'
