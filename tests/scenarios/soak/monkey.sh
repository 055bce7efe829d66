# A short monkey run from a new and an early save.
JOBS=1 STAGES=1 "$(dirname "$0")/../../../scripts/soak/monkey" 2 60 1
