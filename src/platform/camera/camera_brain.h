#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/assets/data_asset.h"
#include "platform/camera/virtual_camera.h"

namespace platform {

/// How long the change between two virtual cameras takes. They go by their objects' names; an empty one is any.
struct CameraBlend {
    void Describe(Fields& fields);

    std::string from;
    std::string to;
    /// Real seconds; 0 is a cut.
    float seconds = 0;
};

/// Blends that game code can hand to a brain. The first that fits is taken.
class CameraBlends final : public DataAsset {
public:
    void Describe(Fields& fields) override { fields.Add("blends", blends); }

    std::vector<CameraBlend> blends;
};

/// Gives the Camera on its object the view of the leading virtual camera, easing from one to the next. Blends and noise
/// run in real time, so that slow motion does not stretch them, and stand still at time scale 0.
class CameraBrain final : public Component {
public:
    enum class UpdateMode {
        Smart,      ///< Every frame.
        FixedStep,  ///< Only in frames with a physics step, so never while the game is paused.
    };

    void Describe(Fields& fields) override;

    /// The one shown or blended to; null when none is enabled, and then the view stays as it is.
    VirtualCamera* LiveCamera() const { return _live; }
    bool IsBlending() const { return _blendElapsed < _blendSeconds; }
    /// Makes the next frame show the leading camera without any blend.
    void Cut() { _isCutDue = true; }

    UpdateMode updateMode = UpdateMode::Smart;
    /// Asked first, then `blends`; what neither names takes `defaultBlend` seconds.
    CameraBlends* customBlends = nullptr;
    std::vector<CameraBlend> blends;
    float defaultBlend = 0.6F;

private:
    friend class CameraRig;

    struct View {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        float fieldOfView = 0;
    };

    /// A blend that a newer one cut short. It goes on underneath while its camera stays enabled, so that the view does
    /// not stop dead where the newer one began: that one starts from it, and once the camera is off, from where it was.
    struct Interrupted {
        View from;
        Ref<VirtualCamera> to;
        float seconds = 0;
        float elapsed = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Show(VirtualCamera* leading);
    void BeginBlend(VirtualCamera& next);
    float BlendSeconds(const std::string& from, const std::string& to) const;
    View ViewOf(const VirtualCamera& camera) const;
    /// What the blend under way starts from this frame.
    View Source(float seconds);

    Ref<VirtualCamera> _live;
    std::string _liveName;
    /// The blend starts from this camera while it stays enabled, and from where that was last seen afterwards.
    Ref<VirtualCamera> _outgoing;
    View _from;
    std::optional<Interrupted> _interrupted;
    View _shown;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
    double _noiseClock = 0;
    bool _isCutDue = true;
};

}  // namespace platform
