# A currency goes by one name in each language: every text that speaks of it uses the word of its own label, so that
# a toast or a task never calls it something the counters do not.
. "$(dirname "$0")/../../support/scenario.sh"

texts=$(dirname "$0")/../../../content/texts
# Every text, by key; the files' comment lines are left out.
for file in "$texts"/*.json; do sed '/^[[:space:]]*\/\//d' "$file"; done | jq -s 'add' >"$scratch/texts.json"

# same_word LABEL KEY...: the label first, then the texts that name the same thing.
same_word() {
    local label=$1
    shift
    for language in en fr de es; do
        word=$(jq -r --arg key "$label" --arg language "$language" '.[$key][$language] | ascii_downcase' "$scratch/texts.json")
        for key in "$@"; do
            text=$(jq -r --arg key "$key" --arg language "$language" '.[$key][$language]' "$scratch/texts.json")
            [ "$text" != null ] || fail "there is no text $key"
            grep -qiF -- "$word" <<<"$text" || fail "$key.$language says '$text', not '$word' as $label does"
        done
    done
}

same_word cash money chest_currency_money free_cash not_enough_money free_money_description earn_money_description \
    spend_money_description
same_word gold chest_currency_gold free_gold not_enough_gold earn_gold_description
