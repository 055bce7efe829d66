/*
 * Logs the run frame by frame as one JSON object per line, built by hand from formatted pieces.
 * Each preparation opens its file, then registers a frame-end listener that owns the stream and a
 * frame counter and appends a line each time. The motion log writes clocks, cameras, input and
 * men, and can save screenshots of chosen frames; the interface log writes the visible texts and
 * pictures. Both number frames from 1, starting with the first frame that ends after the listener
 * is added.
 */
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "combat/allies/support_soldier.h"
#include "combat/enemies/enemy_ai_controller.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player/character_state.h"
#include "combat/player/player_controller.h"
#include "platform/animation/animator.h"
#include "platform/camera/camera_brain.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/scene/scenes.h"
#include "platform/ui/ui.h"
#include "shell/level_flow/game_manager.h"
#include "tools/playtest/command.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

/// The bones that show a pose snapping or a foot sliding, beside the root.
constexpr std::array<std::string_view, 7> WatchedBones = {"rigbone_hips", "rigbone_head",   "hand_r",        "weapon",
                                                          "AimPoint",     "rigbone_foot_l", "rigbone_foot_r"};

// The fixed six decimals keep very small movements visible when two lines are compared.
void WriteVector(std::ostream& out, Vec3 v) {
    out << fmt::format("[{:.6f},{:.6f},{:.6f}]", v.x, v.y, v.z);
}

// The caller passes the same `isFirst` for every man in the array: the first call clears it, and
// later ones put a comma before their object. Resetting it between enemies, allies and the player
// would break the JSON.
void WriteMan(std::ostream& out, const Object& root, const Camera* camera, bool& isFirst) {
    out << (std::exchange(isFirst, false) ? "" : ",")
        << fmt::format(R"({{"id":{},"name":{},"root":)", root.Id(), nlohmann::json(root.Name()).dump());
    WriteVector(out, root.Position());
    out << R"(,"facing":)";
    WriteVector(out, root.Forward());
    for (const std::string_view bone : WatchedBones) {
        const Object* found = root.Find(bone);
        // A bone the man lacks leaves its key out, so a reader of the log must not count on all of
        // them.
        if (!found) continue;
        out << fmt::format(R"(,"{}":)", bone);
        WriteVector(out, found->Position());
        // Screen positions depend on a main camera and are left out in frames that have none.
        if (camera) {
            out << fmt::format(R"(,"{}_screen":)", bone);
            WriteVector(out, camera->WorldToScreen(found->Position()));
        }
    }
    if (const auto* body = root.Get<Animator>()) {
        out << fmt::format(R"(,"pose":"{}","animating":{})", body->StateName(), body->IsEnabled());
    }
    if (const auto* ai = root.Get<game::enemies::EnemyAIController>()) {
        out << fmt::format(R"(,"ai":{})", static_cast<int>(ai->State()));
    }
    out << "}";
}

}  // namespace

// Writes a line of JSON after every frame from now on: the clocks, the camera, and where each soldier and a few of his
// bones are, in the world and on the screen (canvas units). For finding what jumps between two frames.
PLAYTEST_PREPARATION("motion-log", "FILE [FRAME|FIRST-LAST...]") {
    const std::string file = arguments.Word();
    // Shared because the listener outlives this function and a stream cannot be copied into it.
    auto out = std::make_shared<std::ofstream>(file);
    std::set<std::int64_t> shots;
    while (!arguments.IsEmpty()) {
        const std::string range = arguments.Word();
        const auto dash = range.find('-');
        std::int64_t first = 0, last = 0;
        try {
            // "7" gives frame 7 alone and "10-12" gives 10, 11 and 12. A range that runs backwards
            // adds nothing.
            first = std::stoll(range.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoll(range.substr(dash + 1));
        } catch (const std::logic_error&) {
            Fail("{} is neither a frame nor a range of frames", range);
        }
        for (std::int64_t shot = first; shot <= last; ++shot) shots.insert(shot);
    }
    if (!*out) Fail("cannot write the motion log");
    // Held by pointer because a lambda that is not mutable cannot change what it captured by
    // value.
    auto frame = std::make_shared<std::int64_t>(0);
    driver.onFrameEnd.Listen(&driver, [out, frame, shots, file](FrameSample*) {
        const Camera* camera = Camera::Main();
        *out << fmt::format(R"({{"frame":{},"now":{:.5f},"real":{:.5f},"scale":{:.4f})", ++*frame, Time::PreciseNow(),
                            Time::PreciseRealNow(), Time::Scale());
        if (camera) {
            const Object& eye = camera->GetObject();
            *out << R"(,"camera":)";
            WriteVector(*out, eye.Position());
            *out << R"(,"forward":)";
            WriteVector(*out, eye.Forward());
            *out << R"(,"up":)";
            WriteVector(*out, eye.Up());
            *out << fmt::format(R"(,"fov":{:.3f})", camera->fieldOfView);
        }
        if (const auto* game = game::level_flow::GameManager::Instance(); game && game->cameraBrain) {
            // There may be no live camera; the line then has an empty name and a noise of 0, so
            // its keys stay the same.
            const VirtualCamera* live = game->cameraBrain->LiveCamera();
            *out << fmt::format(R"(,"live":"{}","blending":{},"noise":{:.3f})", live ? live->GetObject().Name() : "",
                                game->cameraBrain->IsBlending(), live ? live->noise.amplitudeGain : 0);
        }
        *out << R"(,"cameras":{)";
        bool isFirstCamera = true;
        for (const auto* virtualCamera : FindComponents<VirtualCamera>()) {
            // Disabled cameras are skipped, so the set of keys can change from one frame to the
            // next.
            if (!virtualCamera->IsActiveAndEnabled()) continue;
            *out << (std::exchange(isFirstCamera, false) ? "" : ",")
                 << nlohmann::json(virtualCamera->GetObject().Name()).dump() << ":";
            WriteVector(*out, virtualCamera->GetObject().Position());
        }
        *out << "}";
        *out << fmt::format(R"(,"state":{})",
                            static_cast<int>(Shared<game::player::CharacterStateVariable>("characterState").Get()));
        const Vec2 finger = Shared<VectorVariable>("mousePosition").Get();
        *out << fmt::format(R"(,"touching":{},"finger":[{:.1f},{:.1f}])", Shared<BoolVariable>("isTouching").Get(),
                            finger.x, finger.y);
        *out << fmt::format(R"(,"alarm":{})", Shared<BoolVariable>("alarm").Get());
        *out << R"(,"men":[)";
        // Declared outside the loops, since enemies, allies and the player share one array.
        bool isFirst = true;
        for (const auto* enemy : FindComponents<game::enemies::EnemyController>()) {
            WriteMan(*out, enemy->GetObject(), camera, isFirst);
        }
        for (const auto* ally : FindComponents<game::allies::SupportSoldier>()) {
            WriteMan(*out, ally->GetObject(), camera, isFirst);
        }
        if (const auto* player = game::player::PlayerController::Instance()) {
            WriteMan(*out, player->GetObject(), camera, isFirst);
        }
        *out << "]}\n";
        // Flushed each frame so that finished lines survive a process that ends abruptly, as with
        // `kill-at`.
        out->flush();
        // The counter has already gone up for this line, so picture and line carry the same
        // number: frame 42 of the log "run" is saved as run-00042.png.
        if (shots.contains(*frame)) Use<Graphics>().SavePng(fmt::format("{}-{:05}.png", file, *frame));
    });
}

// Writes a line of JSON after every frame from now on, with what the interface shows: each text and picture with its
// place and size on the canvas, its opacity, its words and how full a picture that fills is. For finding what shows
// for a frame in the wrong place.
PLAYTEST_PREPARATION("ui-log", "FILE") {
    auto out = std::make_shared<std::ofstream>(arguments.Word());
    if (!*out) Fail("cannot write the interface log");
    auto frame = std::make_shared<std::int64_t>(0);
    driver.onFrameEnd.Listen(&driver, [out, frame](FrameSample*) {
        // Brings positions up to date with what this frame changed before they are read.
        Use<Interface>().RebuildLayout();
        *out << fmt::format(R"({{"frame":{},"shown":[)", ++*frame);
        bool isFirst = true;
        for (const auto& [rect, appearance] : Use<Interface>().OnScreen()) {
            const Text* text = rect->Get<Text>();
            const Image* picture = rect->Get<Image>();
            if (!text && !picture) continue;
            // A text's own colour fades it as well as the inherited tint: 0.5 of each gives 0.25.
            // A picture is judged by the tint alone.
            const float alpha = appearance.tint.a * (text ? text->color.a : 1);
            if (alpha <= 0) continue;
            const Bounds box = appearance.transform.Around(rect->LocalBounds());
            // Drops what lies wholly outside its clip, such as list rows scrolled away; a partly
            // visible element is logged with its full box.
            if (!box.Overlaps(appearance.clip)) continue;
            *out << (std::exchange(isFirst, false) ? "" : ",")
                 << fmt::format(R"({{"id":{},"path":{},"box":[{:.1f},{:.1f},{:.1f},{:.1f}],"alpha":{:.3f})",
                                rect->GetObject().Id(), nlohmann::json(ElementPath(rect->GetObject())).dump(),
                                box.min.x, box.min.y, box.max.x, box.max.y, alpha);
            if (text) *out << R"(,"text":)" << nlohmann::json(text->PlainText()).dump();
            // Written only for a partly filled picture, so a missing key means a full one.
            if (picture && picture->fillAmount < 1) *out << fmt::format(R"(,"fill":{:.3f})", picture->fillAmount);
            *out << "}";
        }
        *out << "]}\n";
        out->flush();
    });
}

}  // namespace playtest
