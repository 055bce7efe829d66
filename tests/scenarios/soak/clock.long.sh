# The clock a year forward and back; used-up energy returns all the same.
JOBS=1 STAGES=13 "$(dirname "$0")/../../../scripts/soak/clock" 10
