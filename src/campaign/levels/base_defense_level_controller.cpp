/*
 * Runs a base defense in which waves of enemies take up fixed covers while support soldiers hold
 * covers of their own. Init prepares the routes and counters, and the first time isPlaying turns
 * on, RunWaves starts. Each pass spawns support alongside the enemies, waits until every enemy
 * cover is free, and moves the shared waveIndex on, by which CurrentWave finds the next wave. A
 * cover's PlacedSoldier is the only record of who holds it, so a death is what makes room for the
 * next spawn.
 */
#include "campaign/levels/base_defense_level_controller.h"

#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "campaign/levels/sub_step.h"
#include "combat/allies/support_soldier_dead_timer.h"
#include "combat/enemies/arrival.h"
#include "combat/enemies/battle_cues.h"
#include "combat/enemies/enemy_config.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/enemies/point_container.h"
#include "combat/hud/step_info_view.h"
#include "shell/level_flow/global_binder.h"

namespace game::levels {

REGISTER_COMPONENT(BaseDefenseLevelController);

using level_flow::GlobalBinder;

namespace {

constexpr float BeforeWaveSeconds = 0.5F;
constexpr float BeforeFirstEnemySeconds = 1;
constexpr float AfterLastKillSeconds = 0.2F;

bool IsFree(const BaseDefenseCoverInfo* cover) {
    return !cover->PlacedSoldier;
}

/// Null when all are held.
BaseDefenseCoverInfo* PickFree(BaseDefenseLevelController::Covers covers) {
    // The list came in by value, so dropping the held covers here leaves the controller's own list
    // whole.
    std::erase_if(covers, std::not_fn(IsFree));
    return covers.empty() ? nullptr : covers[GameRandom().Range(0, static_cast<int>(covers.size()))].Get();
}

// Makes sure that GetRandomSoldier finds at least one candidate for each cover, as it requires. An
// empty container passes; Check rules that out for the enemies only.
void CheckCovers(const Object& container, const CoverSoldierValueList& soldiers) {
    for (const Object* point : container.Children()) {
        const auto* cover = point->Get<BaseDefenseCoverInfo>();
        if (!cover) throw ContentError(point->Path() + ": expected a BaseDefenseCoverInfo");
        if (std::ranges::none_of(soldiers, [&](const auto& pair) { return pair.MayOccupy(cover->coverDistance); })) {
            throw ContentError(point->Path() + ": no soldier may hold a cover at this distance");
        }
    }
}

}  // namespace

void BaseDefenseWaveInfo::Describe(Fields& fields) {
    fields.Add("enemyCount", enemyCount);
    fields.Add("enemySpawnInterval", enemySpawnInterval);
    fields.Add("coverTime", coverTime);
    fields.Add("enemyHealth", enemyHealth);
    fields.Add("enemyDamage", enemyDamage);
    fields.Add("supportSoldierCount", supportSoldierCount);
    fields.Add("supportSoldierSpawnInterval", supportSoldierSpawnInterval);
}

void BaseDefenseLevelController::Describe(Fields& fields) {
    LevelController::Describe(fields);
    fields.Add("betweenWaveWaitDuration", betweenWaveWaitDuration);
    std::vector<Node> rows;
    fields.Require("waveInfo", rows);
    // One wave object serves all rows, so its number runs on from row to row, and whatever reading
    // a row leaves untouched carries over from the row before.
    for (BaseDefenseWaveInfo wave; const Node& row : rows) {
        Read(row, wave);
        ++wave.waveNumber;
        waveInfo.push_back(wave);
    }
    fields.Child("enemyCoverPointContainer", enemyCoverPointContainer, "EnemyCovers");
    fields.Child("supportCoverPointContainer", supportCoverPointContainer, "SupportCovers");
    fields.Shared("waveIndex", waveIndex);
    fields.Shared("coverTime", coverTime, "playerCoverTime");
    fields.Require("coverEnemyPair", coverEnemyPair);
    fields.Require("coverSupportSoldierPair", coverSupportSoldierPair);
    fields.Shared("onWaveStartEvent", onWaveStartEvent);
    fields.Shared("onWaveEndEvent", onWaveEndEvent);
}

void BaseDefenseLevelController::Check() const {
    LevelController::Check();
    if (TotalEnemyCount() <= 0 || enemyCoverPointContainer->GetObject().ChildCount() == 0) {
        throw ContentError(GetObject().Path() + ": a base defense needs enemies and covers for them");
    }
    CheckCovers(enemyCoverPointContainer->GetObject(), *coverEnemyPair);
    CheckCovers(supportCoverPointContainer->GetObject(), *coverSupportSoldierPair);
}

const BaseDefenseWaveInfo* BaseDefenseLevelController::CurrentWave() const {
    // The index counts from zero and the numbers from one: index 0 finds wave 1, and after three
    // waves index 3 finds nothing, which ends RunWaves. The pointer leads into waveInfo, so that
    // list must not change while a routine holds one.
    const auto found = std::ranges::find(waveInfo, waveIndex->Get() + 1, &BaseDefenseWaveInfo::waveNumber);
    return found == waveInfo.end() ? nullptr : &*found;
}

int BaseDefenseLevelController::TotalEnemyCount() const {
    int count = 0;
    for (const BaseDefenseWaveInfo& wave : waveInfo) count += wave.enemyCount;
    return count;
}

void BaseDefenseLevelController::Init() {
    LevelController::Init();
    GenerateCoverInfo(*enemyCoverPointContainer, EnemyCovers);
    GenerateCoverInfo(*supportCoverPointContainer, SupportCovers);
    hud::StepInfoView::Instance()->InitializePoints(static_cast<int>(waveInfo.size()));
    // The variable is shared and may still hold the count of an earlier run; CurrentWave depends
    // on it.
    waveIndex->Set(0);
    // Stays on until SpawnEnemy has brought in the last enemy of the level.
    shouldBlockBulletTime->Set(true);
    // Both totals count one for each enemy of all waves together: waves of 4 and 6 give 10.
    GlobalBinder::Instance()->maxHeadshotCount->Set(TotalEnemyCount());
    GlobalBinder::Instance()->totalKillCount->Set(TotalEnemyCount());
    onLevelInit.Raise();
    GlobalBinder::Instance()->isPlaying->OnChanged.Listen(this, &BaseDefenseLevelController::OnPlayingChanged);
}

void BaseDefenseLevelController::GenerateCoverInfo(const enemies::PointContainer& container, Covers& coverList) {
    // Goes by List and not by the container's children, which change in this loop as each point
    // moves under a route object of its own.
    for (Object* point : container.List) {
        auto* cover = point->Get<BaseDefenseCoverInfo>();
        coverList.emplace_back(cover);
        Object* route = Object::Create("CoverPoints", &container.GetObject());
        point->SetParent(route);
        cover->ParentContainer = route->Add<enemies::PointContainer>();
        enemies::PrepareRoute(*cover->spawnPoint, cover->ParentContainer);
        enemies::PrepareArrival(cover->GetObject().Position());
    }
}

void BaseDefenseLevelController::OnPlayingChanged(bool isPlaying) {
    if (!isPlaying) return;
    // A revive turns the flag on again, while the waves have never stopped.
    GlobalBinder::Instance()->isPlaying->OnChanged.Remove(this);
    // Dates the last spawn back by one interval so that the first enemy need not wait for it: at
    // time 10 with an interval of 3 it becomes 7. There is a wave to read here, since Check
    // demands at least one enemy.
    _lastSpawnTime = Time::PreciseNow() - CurrentWave()->enemySpawnInterval;
    StartRoutine(RunWaves());
}

Routine BaseDefenseLevelController::RunWaves() {
    while (const BaseDefenseWaveInfo* wave = CurrentWave()) {
        co_await Seconds(BeforeWaveSeconds);
        onWaveStartEvent->Raise(wave->waveNumber);
        // Not awaited, so support arrives while the enemies do; the handle is kept to stop it when
        // the wave ends.
        const RoutineHandle support = StartRoutine(SpawnSupport(wave));
        co_await Seconds(BeforeFirstEnemySeconds);
        coverTime->Set(wave->coverTime);
        co_await SpawnEnemies(wave);
        // SpawnEnemies returns only when the whole wave has been spawned, so free covers now mean
        // that nobody is left, not that somebody is still to come.
        co_await Until([this] { return std::ranges::all_of(EnemyCovers, IsFree); });
        co_await Seconds(AfterLastKillSeconds);

        onWaveEndEvent->Raise(wave->waveNumber);
        // Drops the support that has not been sent yet, for instance while waiting for a free
        // cover. Soldiers already placed are not touched.
        support.Stop();
        // Must wait until the wave is over, because SpawnEnemy reads health and damage through
        // CurrentWave.
        waveIndex->Add(1);
        hud::StepInfoView::Instance()->UpdateView(waveIndex->Get());
        co_await Seconds(betweenWaveWaitDuration);
    }
}

Routine BaseDefenseLevelController::SpawnEnemies(const BaseDefenseWaveInfo* wave) {
    for (int spawned = 0; spawned < wave->enemyCount;) {
        co_await NextFrame();
        // The interval is a minimum and also runs across waves. While all covers are held nothing
        // is counted, and the attempt is repeated each frame until a death frees one.
        if (Time::PreciseNow() - _lastSpawnTime < wave->enemySpawnInterval) continue;
        if (BaseDefenseCoverInfo* cover = PickFree(EnemyCovers)) {
            SpawnEnemy(*cover);
            ++spawned;
        }
    }
}

void BaseDefenseLevelController::SpawnEnemy(BaseDefenseCoverInfo& cover) {
    Object& enemy = *Instantiate(GetRandomSoldier(*coverEnemyPair, cover.coverDistance),
                                 &GetStepController().CurrentStep()->CurrentSubStep()->GetObject());
    enemies::EnemyConfig::Step& config = enemy.Get<enemies::EnemyConfigSource>()->Config();
    config.baseHealth = CurrentWave()->enemyHealth;
    config.damage = CurrentWave()->enemyDamage;
    // Books the cover in the same step in which it was picked, so no other spawn can choose it.
    cover.PlaceSoldier(enemy);
    const SubStep& held = *GetStepController().CurrentStep()->CurrentSubStep();
    std::vector<Vec3> taken;
    for (const auto* other : held.GetAllInChildren<enemies::EnemyController>()) {
        // The new enemy already hangs under the sub step, so without this test its own position
        // would count as taken.
        if (&other->GetObject() != &enemy) taken.push_back(other->GetObject().Position());
    }
    enemies::ComeInUnseen(enemy, *cover.ParentContainer->List.front(), held.CoverPoint().Position(), taken);
    _lastSpawnTime = Time::PreciseNow();
    // Counts over the whole level, not by wave: with waves of 4 and 6, the tenth spawn lifts the
    // block on bullet time.
    if (++_spawnedCount == TotalEnemyCount()) shouldBlockBulletTime->Set(false);
}

Routine BaseDefenseLevelController::SpawnSupport(const BaseDefenseWaveInfo* wave) {
    for (int spawned = 0; spawned < wave->supportSoldierCount; ++spawned) {
        co_await Until([this] { return std::ranges::any_of(SupportCovers, IsFree); });
        // PickFree cannot return null here: the wait above has just seen a free cover, and nothing
        // is awaited in between.
        BaseDefenseCoverInfo& cover = *PickFree(SupportCovers);
        Object& ally = *Instantiate(GetRandomSoldier(*coverSupportSoldierPair, cover.coverDistance),
                                    &GetStepController().CurrentStep()->GetObject());
        cover.PlaceSoldier(ally);
        // Drawn for each ally separately, so that soldiers of one wave need not all run out of
        // time together.
        ally.Get<allies::SupportSoldierDeadTimer>()->duration = GameRandom().Range(MinDeadTime, MaxDeadTime);
        co_await Seconds(wave->supportSoldierSpawnInterval);
    }
}

}  // namespace game::levels
