# The fuzzer's starting cases still play, and the fuzzer itself runs on them for a while.
work=$(mktemp -d)
trap 'if [ $? = 0 ]; then rm -rf "$work"; fi' EXIT
fuzz="$(dirname "$0")/../../../scripts/soak/fuzz"
SOAK_WORK=$work JOBS=1 STAGES=13 "$fuzz" replay
SOAK_WORK=$work STAGES=13 "$fuzz" 30
