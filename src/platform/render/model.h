#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

struct Mesh;

/// Draws a model recipe at its object.
///
/// The pieces of a jointed model follow the objects below it that are named after their bones, all in one draw call.
/// The pose in which the template is authored is the one that matches the recipe.
class Model final : public Component {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    const std::string& Path() const { return _path; }
    /// An empty path draws nothing.
    void SetModel(std::string path);
    /// Built on first use; null without a model.
    const std::shared_ptr<const Mesh>& GetMesh() const;

    /// The one material float is "_FillRate": the share of the model's height that is built, the rest being a ghost.
    void SetFloat(std::string_view name, float value);
    float FillRate() const { return _fillRate; }

    /// For each bone of the mesh, what takes it from the recipe's space to its place in the world.
    void PoseBones(std::vector<Mat4>& poses) const;

    Color tint;                  ///< Multiplies every colour; an alpha below 1 makes it all translucent.
    float blendShapeWeight = 0;  ///< 0 to 100.
    bool castsShadow = true;
    /// Scenery: merged with its like, mottled, and its shadow kept. Changing it afterwards works but costs a frame.
    bool isStatic = false;

private:
    struct Joint {
        Ref<Object> object;
        Mat4 fromRest{1};
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void BindBones();

    std::string _path;
    float _fillRate = 1;
    mutable std::shared_ptr<const Mesh> _mesh;
    std::vector<Joint> _joints;
};

/// While enabled, draws a line round the models on and below its object.
class OutlineEffect final : public Component {
public:
    void Describe(Fields& fields) override;

    Color color{1, 0.8F, 0.2F};
    float width = 8;  ///< Canvas units, at any distance.

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace platform
