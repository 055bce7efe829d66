# The fuzzer's starting cases still play.
JOBS=1 STAGES=13 "$(dirname "$0")/../../../scripts/soak/fuzz" replay
