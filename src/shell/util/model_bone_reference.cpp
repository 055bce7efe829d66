#include "shell/game.h"

namespace game::util {

struct ReferencePair {
    void Describe(Fields& fields) {
        fields.Require("source", source);
        fields.Require("reference", reference);
    }

    Ref<Object> source;
    Ref<Object> reference;
};

/// Gives each reference the world pose of its source, after the animation of every frame.
class ModelBoneReference final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("references", references); }

private:
    void LateUpdate() override {
        for (const auto& [source, reference] : references) {
            if (source && reference) reference->SetPose(source->Position(), source->Rotation());
        }
    }

    std::vector<ReferencePair> references;
};

REGISTER_COMPONENT(ModelBoneReference);

}  // namespace game::util
