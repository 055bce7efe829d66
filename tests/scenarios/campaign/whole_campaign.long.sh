# A thrifty player wins the seventy missions from an empty data folder and goes on into the loop.
. "$(dirname "$0")/../../support/scenario.sh"

play --seed "${SEED:-1}" <<<$'campaign 80\nexpect currentMissionIndex 80' | tee "$scratch/report"
expect_equal "the missions reported" "$(wc -l <"$scratch/report")" 80

# breaches AWK_CONDITION: the missions for which it holds; `idle` counts those in a row that brought nothing new.
breaches() {
    tr -d ':,' <"$scratch/report" |
        awk '{ mission = $2; losses = $6; money = $13; idle = $NF ? 0 : idle + 1 } '"$1"' { printf "%s ", mission }'
}
expect_equal "what was lost in the first chapter" "$(breaches 'mission < 10 && losses > 0')" ""
expect_equal "what ended three missions with nothing to unlock or upgrade" "$(breaches 'mission < 70 && idle >= 3')" ""
expect_equal "where money piled up" "$(breaches 'mission < 60 && money > 15000')" ""

expect_saved BaseBuildingSaveData '.currentBase.ID >= 3' true
expect_saved weapon_data '[.availableWeapons[].key] - ["thresher", "vesper", "regent", "sovereign", "tempest"] == [.availableWeapons[].key]' true
expect_saved store_save_data .hasNoAds false
expect_events 0 '.event == "checkpoint" and .name == "FirstRV"'
