#pragma once

#include "economy/league/league_data.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::league {

class LeagueSystem;

/// One league of the ladder.
class LeagueItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(const LeagueData& league, bool isSelf);

private:
    Ref<Image> leagueImage, currencyImage, background, selfLeague;
    Ref<Text> currencyText;
};

/// One row of the ranking.
class LeagueRankItem final : public Component {
public:
    /// A row for every entry of the ranking, after what `parent` holds.
    static std::vector<Ref<LeagueRankItem>> CreateAll(const LeagueSystem& system, Object& parent);

    void Describe(Fields& fields) override;
    void Init(int rank, std::string name, int score, Sprite iconSprite, bool isSelf);
    void SetNameAndAvatar(std::string name, Sprite iconSprite);
    void SetRank(int rank);

private:
    Ref<Text> rankText, nameText, scoreText;
    Ref<Image> background, iconImage;
    Color selfColor, rivalColor;
};

/// The closed chest that ranks of that type win.
Sprite RankRewardIcon(const LeagueSystem& system, LeagueRankType type);

}  // namespace game::league
