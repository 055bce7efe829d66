# Objects and memory level off within the first chapter.
"$(dirname "$0")/../../../scripts/soak/memory" 9
