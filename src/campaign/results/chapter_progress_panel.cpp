/*
 * Shows how far the player is in a chapter as a strip with one mark per level, the current one
 * enlarged. Init builds the strip for the level just played, and Progress later plays the move to
 * the next mark. Progress relies on the level index that Init stored and does not advance it, so
 * each level needs a new Init.
 */
#include "campaign/results/chapter_progress_panel.h"

#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::results {

REGISTER_COMPONENT(PathItem);
REGISTER_COMPONENT(ChapterProgressPanel);

namespace {

constexpr float CurrentScale = 1.3F;
constexpr float ProgressDelay = 1;
constexpr float StepDuration = 0.3F;

}  // namespace

void PathItem::Describe(Fields& fields) {
    fields.Child("pathImage", pathImage);
    fields.Shared("pathItemActiveColor", pathItemActiveColor);
    fields.Shared("pathItemPassiveColor", pathItemPassiveColor);
    fields.Shared("pathItemCurrentColor", pathItemCurrentColor);
}

void PathItem::SetPivot(Vec2 pivot) {
    pathImage->Get<Rect>()->SetPivot(pivot);
}
void PathItem::SetState(bool state) {
    pathImage->color = (state ? pathItemActiveColor : pathItemPassiveColor)->Get();
}
void PathItem::SetCurrent() {
    pathImage->color = pathItemCurrentColor->Get();
}

void ChapterProgressPanel::Describe(Fields& fields) {
    fields.Child("chapterNameText", chapterNameText);
    fields.Require("pathItemTemplate", pathItemTemplate);
    fields.Child("pathParent", pathParent);
}

void ChapterProgressPanel::Init(const chapters::LevelInfo& levelInfo, const chapters::ChapterItem& chapterData) {
    GetObject().SetActive(true);
    _levelInfo = levelInfo;
    // The list is emptied as the old marks are destroyed, so indices into it match the levels of
    // the new chapter.
    for (PathItem* item : std::exchange(_pathImages, {})) item->GetObject().Destroy();
    for (int level = 0; level < std::ssize(chapterData.levels); ++level) {
        PathItem* item = _pathImages.emplace_back(Instantiate<PathItem>(pathItemTemplate, &pathParent->GetObject()));
        // At level index 2 of 5, marks 0 and 1 are active and 2 to 4 passive; mark 2 is recoloured
        // as the current one below.
        item->SetState(level < levelInfo.levelIndex);
    }
    chapterNameText->SetKey(chapterData.key);

    // The index must lie within the chapter's levels, as at() throws otherwise; so a chapter
    // without levels cannot be shown.
    PathItem& current = *_pathImages.at(levelInfo.levelIndex);
    Scale(current, CurrentScale, 0);
    current.SetCurrent();
}

Routine ChapterProgressPanel::Progress() {
    if (!GetObject().IsActive()) co_return;
    co_await Seconds(ProgressDelay);
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("chest_progress"));
    PathItem& finished = *_pathImages.at(_levelInfo.levelIndex);
    finished.SetState(true);
    // After the last level there is no next mark, so the finished one keeps its size and the
    // lookup below stays in range.
    if (&finished == _pathImages.back()) co_return;

    PathItem& next = *_pathImages.at(_levelInfo.levelIndex + 1);
    Scale(finished, 1, StepDuration);
    Scale(next, CurrentScale, StepDuration);
    next.SetCurrent();
    // Lets the caller go on only once both marks have reached their new size.
    co_await Seconds(StepDuration);
}

void ChapterProgressPanel::Scale(PathItem& item, float scale, float seconds) {
    // The layout is rebuilt on every update, so that the strip follows the marks while they change
    // size.
    TweenScale(this, item.GetObject(), scale, seconds).OnUpdate([this] { pathParent->RebuildLayout(); });
}

}  // namespace game::results
