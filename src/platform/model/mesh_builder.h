#pragma once

#include <functional>

#include "platform/model/brush.h"

namespace platform::model {

/// Walks a recipe and everything it uses, and writes the triangles and solids of every copy of every piece.
class MeshBuilder {
public:
    /// Calls `makeRoom` once, early on, if the mesh turns out to be as large as an environment.
    static Mesh Build(const Recipe& recipe, std::function<void()> makeRoom = {});

private:
    /// What a piece inherits from the pieces round it.
    struct Context {
        glm::mat4 toModel{1};
        glm::mat4 toMorphed{1};
        glm::mat4 toRecipe{1};
        Brush brush;
        std::string_view bone;
        Solidity solid = Solidity::None;
        bool mayBeSolid = true;
        bool swapsSides = false;
        bool isGrounded = true;
        bool isOwnRecipe = true;
    };

    void AddPiece(const Piece& piece, const Context& parent, Dice dice);
    void AddCopy(const Piece& piece, Context context, const Placement::Copy& copy);
    void AddContent(const Piece::Group& group, const Context& context, Dice dice);
    void AddContent(const Piece::Choice& choice, Context context, Dice dice);
    void AddContent(const Shape& shape, const Context& context, Dice dice);
    void AddContent(const std::shared_ptr<const Terrain>& terrain, const Context& context, Dice dice);
    void AddFace(std::span<const std::uint32_t> corners, std::span<const std::uint32_t> triangles,
                 const Context& context, Dice& dice);
    void AddSolidTriangles(const Hull& hull, std::span<const glm::vec3> points, bool isMirrored);
    void AddSolidBox(const MeshBounds& bounds, const glm::mat4& toModel);
    std::uint32_t BoneIndex(std::string_view name, bool swapsSides);

    Mesh _mesh;
    std::function<void()> _makeRoom;
    const Terrain* _terrain = nullptr;
    bool _hasMorph = false;
    std::span<const Bend> _pose;

    // The corners of the shape being added.
    std::vector<glm::vec3> _points;
    std::vector<glm::vec3> _morphedPoints;
    std::vector<std::uint32_t> _pointBones;
};

}  // namespace platform::model
