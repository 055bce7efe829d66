# Two random kills in each scene.
JOBS=1 "$(dirname "$0")/../../../scripts/soak/kills" 18
