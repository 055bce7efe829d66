# The answer to the rating prompt is kept, also by a game that is killed straight after it.
. "$(dirname "$0")/../../support/scenario.sh"
save progression_data '{"completedMissionCount":8,"currentMissionIndex":8}'
save store_save_data '{"hasNoAds":true}'

play <<'END'
advance-to-page RatingPage
tap RatingPage.laterButton
wait 0.1
kill
END
expect_saved rating_data .nextLevelDelay 10

save rating_data '{"used":false,"nextLevelDelay":0}'
play <<'END'
advance-to-page RatingPage
tap RatingPage.ratingButton
until tappable SendButton
tap Star[4]
tap SendButton
until hidden RatingPage
kill
END
expect_saved rating_data .used true
