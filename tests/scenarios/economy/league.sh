# The league opens with a win, shows the player's profile, and pays a season once.
. "$(dirname "$0")/../../support/encounter.sh"

start=$(echo 'get leagueStartIndex' | play | grep -oE '[0-9]+$')
save progression_data "{\"currentMissionIndex\":$((start - 1)),\"completedMissionCount\":$((start - 1))}"
remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'

play_with_shots --now 2026-01-05T21:00:00 <<END
mission { "template": "levels/parts/level", "with": { "steps": [$(step cover_low_right 7 "$(at enemies/post 16)" | tr -d "\n")] } }
advance-to MissionPage.playButton
tap LeagueTab
expect currentNavbarIndex 2
tap MissionPage.playButton
fight head
until tappable ResultPanel.continueButton
shot league_score.png
expect leagueScore >50
expect oldRankOrder 21
expect currentRankOrder <21
advance-to-page LeagueProgressionPage
wait 2.3
shot league_climb.png
wait 1
shot league_climbed.png
advance-to ProfileButton
tap ProfileButton
until page ProfilePage
tap NameInputField
type \b\b\b\b\b\b\b\b\b\b<b>{0}"Al"\n
tap ChooseAvatarButton
until page ProfileAvatarPage
tap ProfileAvatarItem[3]
shot profile_avatar.png
tap ProfileAvatarPage.closeButton
wait 0.5
shot profile.png
tap ProfilePage.closeButton
until tappable LeagueTab
tap LeagueTab
wait 2
expect-text <b>{0}
expect-fits
shot league.png
END
expect_saved league_data '.rankList[] | select(.id == 0) | [.name, .avatarID]' '["<b>{0}\"Al\"",3]'

# A long name is read in full on the badge, and is on disk once the page is closed: a crash then keeps it.
play <<'END'
advance-to ProfileButton
tap ProfileButton
until page ProfilePage
tap NameInputField
type "\b\b\b\b\b\b\b\b\b\b\b\b\bHauptmann Max\n"
tap ProfilePage.closeButton
until hidden ProfilePage
expect-text Hauptmann Max
expect-fits
kill
END
expect_saved league_data '.rankList[] | select(.id == 0) | .name' 'Hauptmann Max'

# The badge makes way for a store that opens over the Mission tab.
play --now 2026-01-05T22:00:00 <<'END'
advance-to ProfileButton
tap LoadoutPanelView.grenadeItem
until tappable StorePage.backButton
until hidden ProfileView 1
tap StorePage.backButton
until tappable ProfileButton 2
END

# Back on the Mission tab from another one, the badge lies over the tab's page again.
play --now 2026-01-05T22:00:00 <<'END'
advance-to ProfileButton
tap WeaponTab
until hidden ProfileView 1
tap MissionTab
until tappable ProfileButton 2
END

# The season ends under the open tab; the game is cut off right after the claim.
edit_saved league_data '(.rankList[] | select(.id == 0) | .score) = 9000'
money=$(saved player_data .money)
play_with_shots --now 2026-01-06T12:00:00 <<'END'
advance-to LeagueTab
tap LeagueTab
wait 1
clock +200000
until page LeagueResultPage
expect currentNavbarIndex 2
wait 1
shot league_result.png
expect-fits
tap LeagueResultPage.claimButton
wait 0.1
kill
END
expect_saved league_data '[.leagueID, .hasLeagueReward, .lastSeasonInfo.rank]' '[1,false,1]'
[ "$(saved player_data .money)" -gt $((money + 1000)) ] || fail "the league's money and its chest were not both paid"

# A season that ended while the game was closed ends at the start, and is on disk with the rank it gave before it is
# claimed: a crash then brings back the same result, where a new start would have drawn the rivals' games anew.
play --now 2026-02-01T12:00:00 <<<$'until page LeagueResultPage\nkill'
expect_saved league_data '[.hasLeagueReward, .leagueEndTime > "2026-02-01T12"]' '[true,true]'
result=$(saved league_data .lastSeasonInfo)

# It is claimed at the start, and the menu comes back.
play --seed 2 --now 2026-02-01T12:00:00 <<'END'
until tappable LeagueResultPage.claimButton
tap LeagueResultPage.claimButton
advance-to MissionPage.playButton
expect currentLeagueID 1
END
expect_saved league_data '[.hasLeagueReward, .lastSeasonInfo]' "[false,$result]"

# A season that ends while the game runs, or lies in the background, counts the rivals' games since the last ranking,
# as one that ended while it was closed does. Each rival plays twelve games, all of them worth more than the player's
# score, and has played none yet.
edit_saved league_data '(.rankList[] |= if .id == 0 then .score = 300 else .score = 0 | .botTargetGameCount = 12
                        | .currentGameCount = 0 end) | .leagueEndTime = "2026-02-03T20:00:00" | .hasLeagueReward = false'
cp "$data/save.db" "$scratch/early.db"
play --now 2026-02-01T20:30:00 <<'END'
advance-to LeagueTab
expect currentRankOrder 1
background
wait 172800
foreground
tap LeagueTab
until page LeagueResultPage
END
expect_saved league_data '[.lastSeasonInfo.rank, .leagueID]' '[21,1]'
cp "$scratch/early.db" "$data/save.db"
play --now 2026-02-03T20:30:00 <<<'until page LeagueResultPage'
expect_saved league_data '[.lastSeasonInfo.rank, .leagueID]' '[21,1]'
# Half-way there, the League tab of a game that stayed open shows them ahead, as a start would.
cp "$scratch/early.db" "$data/save.db"
play --now 2026-02-01T20:30:00 <<'END'
advance-to LeagueTab
clock +86400
tap LeagueTab
until page LeaguePage
expect currentRankOrder 21
END

# The profile, open as a season ends, shows the score of the next one.
edit_saved league_data '(.rankList[] | select(.id == 0) | .score) = 9000 | .hasLeagueReward = false
                        | .leagueEndTime = "2026-02-05T20:00:00"'
texts=$(play --now 2026-02-05T19:58:00 <<'END' | tail -1
advance-to ProfileButton
tap ProfileButton
until page ProfilePage
expect-text 9000
clock +300
wait 2
texts
END
)
expect_equal "the old season's score shown" "$(jq -c 'map(select(. == "9000"))' <<<"$texts")" '[]'

# A result left unclaimed waits for him, also past the end of the season after it.
edit_saved league_data '(.rankList[] |= if .id == 0 then .score = 9000 else .score = 0 | .botTargetGameCount = 0 end)
                        | .leagueID = 0 | .hasLeagueReward = false | .leagueEndTime = "2026-02-07T20:00:00"'
play --now 2026-02-07T19:59:00 <<<$'advance-to LeagueTab\nclock +120\nwait 3\nkill'
expect_saved league_data '[.hasLeagueReward, .lastSeasonInfo.rank, .leagueID]' '[true,1,1]'
result=$(saved league_data .lastSeasonInfo)
play --now 2026-02-14T12:00:00 <<'END'
until tappable LeagueResultPage.claimButton
expect-text 9000
tap LeagueResultPage.claimButton
advance-to MissionPage.playButton
END
expect_saved league_data '[.hasLeagueReward, .lastSeasonInfo]' "[false,$result]"

save league_data '{"leagueID":99,"rankList":[{"id":3,"avatarID":-4}],"hasLeagueReward":true,"leagueEndTime":"2026-02-02T20:00:00"}'
play --now 2026-02-01T12:00:00 <<<$'advance-to LeagueTab\ntap LeagueTab\nuntil page LeaguePage'
expect_saved league_data '[.leagueID, .hasLeagueReward, [.rankList[] | [.id, .avatarID]]]' '[4,false,[[3,0],[0,0]]]'

remote_config '{"B_NEW_TUTORIAL_ENABLED":false,"B_LEAGUE_ENABLED":false}'
play <<<$'advance-to ComingSoonTab\ntap ComingSoonTab\nexpect-text soon'

# The league switched on or off by the remote values between a win and its screen: the screen shows the score that
# the win paid, and none where it paid none.
short_mission="mission { \"template\": \"levels/parts/level\", \"with\": { \"steps\": [$(step cover_low_right 7 "$(at enemies/post 16)" | tr -d "\n")] } }"
for scored in true false; do
    fresh_data
    save progression_data "{\"currentMissionIndex\":$((start + 2)),\"completedMissionCount\":$((start + 2))}"
    remote_config "{\"B_NEW_TUTORIAL_ENABLED\":false,\"B_LEAGUE_ENABLED\":$scored}"
    shown=$(play <<END | tail -1
$short_mission
advance-to MissionPage.playButton
tap MissionPage.playButton
fight head
until var currentMissionIndex $((start + 3)) 5
remote B_LEAGUE_ENABLED $([ $scored = true ] && echo false || echo true)
until tappable ResultPanel.continueButton
wait 1
until $([ $scored = true ] && echo active || echo inactive) LeagueObject 0.1
texts
END
    )
    if [ $scored = true ]; then
        paid=$(saved league_data '.rankList[] | select(.id == 0) | .score')
        [ "$paid" -gt 0 ] || fail "the win paid no league score"
        expect_equal "the league score shown" "$(jq -c "index(\"$paid\") != null" <<<"$shown")" true
    else
        paid=$(saved league_data '[.rankList[]? | select(.id == 0) | .score] | add // 0')
        expect_equal "the league score of a win that scored nothing" "${paid:-0}" 0
    fi
done

# A name saved before the field refused the letters that no face draws loses them, rather than show them as boxes on
# the badge. A name of nothing else becomes a player's number; one that every face draws is kept as it was.
for case in 'José 日本🙂|José' '日本 🙂|' ' Hauptmann Max | Hauptmann Max '; do
    fresh_data
    save progression_data "{\"currentMissionIndex\":$start,\"completedMissionCount\":$start}"
    remote_config '{"B_NEW_TUTORIAL_ENABLED":false}'
    save league_data "{\"rankList\":[{\"id\":0,\"name\":$(jq -n --arg name "${case%|*}" '$name')}],
                       \"leagueEndTime\":\"2026-01-09T20:00:00\"}"
    shown=$(play --now 2026-01-05T21:00:00 <<<$'advance-to ProfileButton\ntexts' | tail -1)
    name=$(saved league_data '.rankList[] | select(.id == 0) | .name')
    if [ -n "${case#*|}" ]; then
        expect_equal "the name kept of '${case%|*}'" "$name" "${case#*|}"
    else
        [[ $name =~ ^Player[0-9]{4}$ ]] || fail "the name of nothing drawable is '$name'"
    fi
    expect_equal "'$name' on the badge" "$(jq -c --arg name "$name" 'index($name) != null' <<<"$shown")" true
done
