/*
 * Turns the leading virtual camera into the pose of the brain's object and the field of view of
 * its Camera. Show drives it: a new leader starts a blend, a due cut cancels that, the clocks
 * advance, and the leader's view is mixed with the start that Source gives. _shown keeps the last
 * result, so that the next blend can begin where the picture is. The virtual cameras must have
 * moved before, since ViewOf reads the present poses of their objects.
 */
#include "platform/camera/camera_brain.h"

#include "platform/camera/camera_rig.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/tween/tween.h"

namespace platform {
namespace {

constexpr float NoiseFieldOfView = 55;

// An entry with empty names hides the ones behind it, so particular pairs must come before general
// ones. The result points into `blends`.
const CameraBlend* FindBlend(const std::vector<CameraBlend>& blends, const std::string& from, const std::string& to) {
    const auto found = std::ranges::find_if(blends, [&](const CameraBlend& blend) {
        return (blend.from.empty() || blend.from == from) && (blend.to.empty() || blend.to == to);
    });
    return found == blends.end() ? nullptr : &*found;
}

/// The shortest arc between two level views would tilt the horizon on the way.
Quat BlendUpright(Quat from, Quat to, float t) {
    const Vec3 a = EulerAngles(from), b = EulerAngles(to);
    return Euler(a + Vec3(DeltaAngle(a.x, b.x), DeltaAngle(a.y, b.y), DeltaAngle(a.z, b.z)) * t);
}

/// `share` of the way, eased.
template <class View>
View Blended(const View& from, const View& to, float share) {
    const float t = Eased(Ease::InOutSine, share);
    return {Mix(from.position, to.position, t), BlendUpright(from.rotation, to.rotation, t),
            Mix(from.fieldOfView, to.fieldOfView, t)};
}

}  // namespace

REGISTER_COMPONENT(CameraBrain);
REGISTER_ASSET(CameraBlends);

void CameraBlend::Describe(Fields& fields) {
    fields.Add("from", from);
    fields.Add("to", to);
    fields.Require("seconds", seconds);
}

void CameraBrain::Describe(Fields& fields) {
    fields.Add("updateMode", updateMode);
    fields.Add("customBlends", customBlends);
    fields.Add("blends", blends);
    fields.Add("defaultBlend", defaultBlend);
}

void CameraBrain::OnEnable() {
    Use<CameraRig>().Add(*this);
}

void CameraBrain::OnDisable() {
    Use<CameraRig>().Remove(*this);
}

// Even a wildcard in customBlends beats an exact pair in `blends`.
float CameraBrain::BlendSeconds(const std::string& from, const std::string& to) const {
    const CameraBlend* blend = customBlends ? FindBlend(customBlends->blends, from, to) : nullptr;
    if (!blend) blend = FindBlend(blends, from, to);
    return blend ? blend->seconds : defaultBlend;
}

CameraBrain::View CameraBrain::ViewOf(const VirtualCamera& camera) const {
    View view{camera.GetObject().Position(), camera.GetObject().Rotation(), camera.fieldOfView};
    // Works on a copy, so that the camera keeps its own gain. At 27.5° the gain is halved, as the
    // same angle looks twice as large there.
    if (CameraNoise noise = camera.noise; noise.amplitudeGain != 0) {
        noise.amplitudeGain *= view.fieldOfView / NoiseFieldOfView;
        view.rotation *= noise.At(_noiseClock);
    }
    return view;
}

void CameraBrain::BeginBlend(VirtualCamera& next) {
    // Needs the old blend's times and camera, so it must come before they are overwritten below.
    // Only one blend goes on underneath: one that was already there stops at its last view, which
    // _from holds.
    if (IsBlending() && _live) {
        _interrupted = Interrupted{_from, _live, _blendSeconds, _blendElapsed};
    } else {
        _interrupted.reset();
    }
    _outgoing = IsBlending() ? nullptr : _live.Get();
    _from = _shown;
    // _liveName still holds the last camera shown when _live has been cleared, so a blend after a
    // gap is chosen by that name.
    _blendSeconds = BlendSeconds(_liveName, next.GetObject().Name());
    _blendElapsed = 0;
    _live = &next;
    _liveName = next.GetObject().Name();
}

void CameraBrain::Show(VirtualCamera* leading) {
    if (!leading) {
        _live = nullptr;
        return;
    }
    if (leading != _live) BeginBlend(*leading);
    // Comes after BeginBlend, to override the length that was just looked up. With 0 seconds
    // IsBlending is false, so the division below is never reached.
    if (std::exchange(_isCutDue, false)) {
        _blendSeconds = 0;
        _interrupted.reset();
    }
    const float seconds = Time::Delta() > 0 ? Time::RealDelta() : 0;
    _noiseClock += seconds;
    _blendElapsed += seconds;

    _shown = ViewOf(*leading);
    if (IsBlending()) {
        // Kept in _from, so that the blend has a last view to start from once the source camera is
        // off.
        _from = Source(seconds);
        // After 0.15 of 0.6 seconds the share is 0.25, which the easing turns into about 0.15.
        _shown = Blended(_from, _shown, _blendElapsed / _blendSeconds);
    }
    GetObject().SetPose(_shown.position, _shown.rotation);
    if (Camera* camera = Get<Camera>()) camera->fieldOfView = _shown.fieldOfView;
}

CameraBrain::View CameraBrain::Source(float seconds) {
    if (_interrupted) {
        Interrupted& under = *_interrupted;
        if (!under.to || !under.to->IsActiveAndEnabled()) return _from;
        under.elapsed += seconds;
        if (under.elapsed < under.seconds) return Blended(under.from, ViewOf(*under.to), under.elapsed / under.seconds);
        // The blend underneath has arrived, so its camera becomes a plain outgoing one and is read
        // just below.
        _outgoing = under.to;
        _interrupted.reset();
    }
    if (_outgoing && _outgoing->IsActiveAndEnabled()) return ViewOf(*_outgoing);
    // Forgotten for good: if the camera came on again during this blend, the start would jump back
    // to it.
    _outgoing = nullptr;
    return _from;
}

}  // namespace platform
