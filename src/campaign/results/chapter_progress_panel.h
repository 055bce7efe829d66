#pragma once

#include "campaign/chapters/chapter_config.h"

namespace platform {
class Image;
class Rect;
class Text;
}  // namespace platform

namespace game::results {

/// One level of the strip.
class PathItem final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPivot(Vec2 pivot);
    /// Whether the level is passed.
    void SetState(bool state);
    void SetCurrent();

private:
    Ref<Image> pathImage;
    Variable<Color>* pathItemActiveColor = nullptr;
    Variable<Color>* pathItemPassiveColor = nullptr;
    Variable<Color>* pathItemCurrentColor = nullptr;
};

/// A chapter's name over a strip with a mark for each of its levels.
class ChapterProgressPanel final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const chapters::LevelInfo& levelInfo, const chapters::ChapterItem& chapterData);
    /// Marks the level as passed and moves on to the next.
    Routine Progress();

private:
    void Scale(PathItem& item, float scale, float seconds);

    Ref<Text> chapterNameText;
    TemplatePath pathItemTemplate;
    Ref<Rect> pathParent;

    std::vector<Ref<PathItem>> _pathImages;
    chapters::LevelInfo _levelInfo;
};

}  // namespace game::results
