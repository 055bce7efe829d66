/*
 * Walks a recipe tree depth first and appends the result to one mesh. AddPiece asks the placement
 * for copies, AddCopy merges a copy into its own Context, and std::visit picks the AddContent for
 * the content, which comes back to AddPiece for groups and choices. Context flows down by value,
 * while the mesh, terrain, pose and morph flag are shared by the whole walk, so earlier pieces
 * affect later ones. Vertices are appended in order, so a remembered vertex count marks where a
 * copy's output begins. Bends, colour clamping and bounds follow once the tree is done.
 */
#include "platform/model/mesh_builder.h"

#include <algorithm>
#include <utility>

#include "platform/core/maths.h"

namespace platform::model {
namespace {

/// Overlapping patches lie at slightly different heights, so that they do not flicker.
constexpr float LiftSpread = 0.008f;
constexpr std::array<std::uint32_t, 3> OneTriangle{0, 1, 2};
// 60,000 vertices are what 20,000 separate triangles use, the count above which ModelLibrary calls
// a mesh large.
constexpr std::size_t LargeVertexCount = 60'000;

glm::vec3 Apply(const glm::mat4& matrix, glm::vec3 point) {
    return matrix * glm::vec4(point, 1);
}

// A negative determinant means an odd number of flipped axes; two flips cancel out and need no
// change of winding.
bool IsMirrored(const glm::mat4& matrix) {
    return glm::determinant(glm::mat3(matrix)) < 0;
}

// Returns after the first word replaced, so a new "right" is not turned back into "left".
// Otherwise the last letter decides: "arm_l" becomes "arm_r" and "handL" becomes "handR". Other
// names come back unchanged.
std::string OtherSide(std::string name) {
    for (const auto& [one, other] : {std::pair<std::string_view, std::string_view>{"left", "right"}, {"right", "left"}})
        if (const auto at = name.find(one); at != std::string::npos) return name.replace(at, one.size(), other);
    if (name.ends_with("_l") || name.ends_with("_r")) name.back() = name.back() == 'l' ? 'r' : 'l';
    if (name.ends_with('L') || name.ends_with('R')) name.back() = name.back() == 'L' ? 'R' : 'L';
    return name;
}

void Apply(const Bend& bend, Mesh& mesh) {
    const Quat turn = Euler(bend.rotation);
    for (MeshVertex& vertex : mesh.vertices) {
        // Bends list bones by name, because indices depend on the order in which the walk first
        // met them.
        if (std::ranges::count(bend.bones, mesh.bones[vertex.bone]) == 0) continue;
        vertex.position = bend.pivot + turn * (vertex.position - bend.pivot);
        vertex.normal = turn * vertex.normal;
    }
}

}  // namespace

// The pose is a span into a recipe, so the recipe must outlive the call. A root recipe without a
// pose leaves `_pose` empty, for a chosen recipe to fill during the walk.
Mesh MeshBuilder::Build(const Recipe& recipe, std::function<void()> makeRoom) {
    MeshBuilder builder;
    builder._makeRoom = std::move(makeRoom);
    builder._pose = recipe.pose;
    builder.AddPiece(recipe.root, Context{}, Dice());
    Mesh& mesh = builder._mesh;
    // Bends run before the bounds are gathered, so that the bounds enclose the posed figure.
    for (const Bend& bend : builder._pose) Apply(bend, mesh);
    mesh.vertices.shrink_to_fit();
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.color = glm::clamp(vertex.color, 0.0f, 1.0f);
        mesh.bounds.Add(vertex.position);
    }
    mesh.icon = recipe.icon;
    // `mesh` refers to a member of the builder, so without the move the return would copy it all.
    return std::move(mesh);
}

void MeshBuilder::AddPiece(const Piece& piece, const Context& parent, Dice dice) {
    Site site{parent.toModel, parent.toRecipe, parent.isGrounded ? _terrain : nullptr, {}};
    // Obstacles are the solid boxes added so far, so a scatter avoids just what comes before it in
    // the walk. All copies are placed before the first is added, so they keep apart by spacing and
    // not by their own boxes.
    if (site.terrain && parent.isOwnRecipe) site.obstacles = _mesh.solids.boxes;
    for (const Placement::Copy& copy : piece.placement.Copies(site, dice.Fork(static_cast<std::uint64_t>(piece.seed))))
        AddCopy(piece, parent, copy);
}

void MeshBuilder::AddCopy(const Piece& piece, Context context, const Placement::Copy& copy) {
    // Multiplying on the right applies the copy's transform first and the parent's after it.
    context.toModel *= copy.toParent;
    context.toRecipe *= copy.toParent;
    context.toMorphed *= piece.morph ? copy.toParent * piece.morph->Matrix() : copy.toParent;
    // The first morph in the walk fills in rest positions for all vertices already written, since
    // the blend shape needs one per vertex. From then on each new vertex adds its own.
    if (piece.morph && !std::exchange(_hasMorph, true)) {
        for (const MeshVertex& vertex : _mesh.vertices) _mesh.morphPositions.push_back(vertex.position);
    }
    // Compared rather than or-ed: a mirrored copy inside a mirrored parent has its sides the right
    // way round again.
    context.swapsSides = context.swapsSides != copy.swapsSides;
    context.isGrounded = context.isGrounded && copy.isGrounded;
    context.brush.tone *= copy.tone;
    context.brush.Take(piece.look, context.toModel[3].y, copy.dice);
    if (piece.look.bone) context.bone = *piece.look.bone;
    if (context.mayBeSolid) context.solid = piece.look.solid.value_or(context.solid);

    const bool isBoxed = context.solid == Solidity::Box;
    // A box stands for all that is inside it, so nothing below may add solids of its own. None on
    // a choice likewise silences the chosen recipe, while in a plain group a child may still ask
    // to be solid.
    if (isBoxed || (piece.look.solid == Solidity::None && std::holds_alternative<Piece::Choice>(piece.content))) {
        context.solid = Solidity::None;
        context.mayBeSolid = false;
    }

    const std::size_t firstVertex = _mesh.vertices.size();
    // The exchange empties the callback before it runs, so it is called at most once. The test
    // comes before the content is added, and so looks at the vertices of earlier pieces.
    if (_makeRoom && firstVertex > LargeVertexCount) std::exchange(_makeRoom, nullptr)();
    std::visit([&](const auto& content) { AddContent(content, context, copy.dice.Fork(0)); }, piece.content);

    if (isBoxed) {
        // Vertices are taken back into the piece's own space, so the box fits along the piece's
        // axes and turns with it.
        const glm::mat4 toPiece = glm::inverse(context.toModel);
        MeshBounds bounds;
        for (const MeshVertex& vertex : std::span(_mesh.vertices).subspan(firstVertex))
            bounds.Add(Apply(toPiece, vertex.position));
        AddSolidBox(bounds, context.toModel);
    }
    // The box above was measured first, so a hidden piece can still be solid. New indices sit at
    // the tail of their lists: with firstVertex 100, a list ending 98, 100, 101, 102 is cut back
    // to 98.
    if (piece.hidden) {
        _mesh.vertices.resize(firstVertex);
        if (_hasMorph) _mesh.morphPositions.resize(firstVertex);
        for (auto& list : _mesh.indices)
            while (!list.empty() && list.back() >= firstVertex) list.pop_back();
    }
}

// Children are added in list order, so a terrain must come before the siblings that stand on it.
void MeshBuilder::AddContent(const Piece::Group& group, const Context& context, Dice dice) {
    for (std::size_t i = 0; i < group.size(); ++i) AddPiece(group[i], context, dice.Fork(i));
}

void MeshBuilder::AddContent(const Piece::Choice& choice, Context context, Dice dice) {
    // Regions are measured in the space of the recipe that names them, so a chosen recipe starts
    // from the identity. It also stops seeing the obstacles of the outer one.
    context.toRecipe = glm::mat4(1);
    context.isOwnRecipe = false;
    const Recipe& recipe = *dice.Pick(choice);
    // The first pose found wins, and a pose on the root recipe takes precedence over those of
    // chosen ones.
    if (_pose.empty()) _pose = recipe.pose;
    AddPiece(recipe.root, context, dice);
}

void MeshBuilder::AddContent(const Shape& shape, const Context& context, Dice dice) {
    const Hull& hull = shape.drawn;
    const std::uint32_t bone = BoneIndex(context.bone, context.swapsSides);
    // One draw serves the whole copy, so a patch stays level with itself: a lift of 0.02 and a
    // draw of 0.5 give 0.024.
    const float lift = shape.lift.value_or(0) + LiftSpread * dice.Unit();
    _points.clear();
    _morphedPoints.clear();
    _pointBones.clear();
    for (std::size_t i = 0; i < hull.points.size(); ++i) {
        glm::vec3 local = hull.points[i] + dice.Signed3() * shape.rough;
        if (shape.lift) local.y = lift;
        glm::vec3& point = _points.emplace_back(Apply(context.toModel, local));
        // The ground height is taken at each corner after transforming, so a patch follows the
        // slope. Its morphed point is the same point, as patches do not take part in the morph.
        if (shape.lift && _terrain && context.isGrounded) point.y = _terrain->Height({point.x, point.z}) + lift;
        _morphedPoints.push_back(shape.lift ? point : Apply(context.toMorphed, local));
        const bool hasOwnBone = !shape.ringBones.empty() && !shape.ringBones[hull.pointRings[i]].empty();
        _pointBones.push_back(hasOwnBone ? BoneIndex(shape.ringBones[hull.pointRings[i]], context.swapsSides) : bone);
    }

    // Moved corners no longer lie in one plane, so each triangle becomes a facet of its own.
    const bool isFaceted = shape.rough > 0 && !shape.lift;
    // Restarting the dice for each face of a patch gives them all the same tone, so that the seams
    // between them do not show.
    const Dice patchDice = dice;
    for (const Hull::Face& face : hull.faces) {
        if (shape.lift) dice = patchDice;
        if (!isFaceted) AddFace(face.corners, face.triangles, context, dice);
        for (std::size_t i = 0; isFaceted && i < face.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return face.corners[face.triangles[i + n]]; };
            AddFace(std::array{corner(0), corner(1), corner(2)}, OneTriangle, context, dice);
        }
    }

    // Solids come from the unroughened hull. Bounds stay in the shape's space for AddSolidBox,
    // which transforms them itself, while the points for triangles are already in model space.
    if (context.solid == Solidity::None) return;
    MeshBounds bounds;
    std::vector<glm::vec3> points;
    for (const glm::vec3 point : shape.solid.points) {
        bounds.Add(point);
        points.push_back(Apply(context.toModel, point));
    }
    if (shape.isPlainBox)
        AddSolidBox(bounds, context.toModel);
    else
        AddSolidTriangles(shape.solid, points, IsMirrored(context.toModel));
}

// Pieces added after this one stand on this terrain. Its points go in as model space, without the
// context's transform.
void MeshBuilder::AddContent(const std::shared_ptr<const Terrain>& terrain, const Context& context, Dice dice) {
    _terrain = terrain.get();
    std::vector<glm::vec4> coats;
    for (const TerrainPlan::Coat& coat : terrain->Coats()) coats.push_back(context.brush.Resolve(coat.paint));

    const Hull& hull = terrain->Triangles();
    auto& indices = _mesh.indices[static_cast<std::size_t>(context.brush.surface)];
    for (const Hull::Face& face : hull.faces) {
        const glm::vec3 normal = glm::normalize(AreaNormal(hull.points, face.corners));
        const glm::vec4 ground = context.brush.FaceColor(normal);
        const glm::vec4 tone(glm::vec3(1 + context.brush.vary * dice.Signed()), 1);
        for (const std::uint32_t corner : face.corners) {
            const glm::vec3 point = hull.points[corner];
            glm::vec4 color = ground;
            // Coats are laid in order, each over the result so far: ground 0.4 under a coat of 0.8
            // with coverage 0.25 becomes 0.5.
            for (std::size_t i = 0; i < coats.size(); ++i)
                color = glm::mix(color, coats[i], terrain->Coverage(i, point, normal));
            // Corners go straight into the triangle list, so a terrain face must have exactly
            // three. The index is read before the vertex is pushed.
            indices.push_back(static_cast<std::uint32_t>(_mesh.vertices.size()));
            _mesh.vertices.push_back({point, normal, color * tone});
            if (_hasMorph) _mesh.morphPositions.push_back(point);
        }
    }
    // The simplified faces index the same points as the drawn hull.
    if (context.solid != Solidity::None) AddSolidTriangles(terrain->Simplified(), hull.points, false);
}

void MeshBuilder::AddFace(std::span<const std::uint32_t> corners, std::span<const std::uint32_t> triangles,
                          const Context& context, Dice& dice) {
    // Drawn before the check for an empty face, so that a skipped face still uses its number and
    // later faces keep their tones.
    const float variation = 1 + context.brush.vary * dice.Signed();
    const glm::vec3 areaNormal = AreaNormal(_points, corners);
    // A face without area has no direction, and normalizing it would give NaN.
    if (glm::dot(areaNormal, areaNormal) <= 0) return;
    const bool isMirrored = IsMirrored(context.toModel);
    // Mirroring reverses the winding, so the normal is negated here and the indices are written
    // backwards below: 0, 1, 2 becomes 2, 1, 0. Paint follows the true normal, and the skyward
    // lean affects just the stored one.
    const glm::vec3 normal = glm::normalize(isMirrored ? -areaNormal : areaNormal);
    const glm::vec4 color = context.brush.FaceColor(normal);
    const glm::vec3 litAs = Normalized(Mix(normal, WorldUp, context.brush.skyward));

    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    for (const std::uint32_t corner : corners) {
        const glm::vec4 tone(glm::vec3(variation * context.brush.Shade(_points[corner].y)), 1);
        _mesh.vertices.push_back({_points[corner], litAs, color * tone, _pointBones[corner]});
        if (_hasMorph) _mesh.morphPositions.push_back(_morphedPoints[corner]);
    }
    auto& indices = _mesh.indices[static_cast<std::size_t>(context.brush.surface)];
    for (std::size_t i = 0; i < triangles.size(); ++i)
        indices.push_back(first + triangles[isMirrored ? triangles.size() - 1 - i : i]);
}

// `triangles` index into the face's corners, and those into `points`. Reading the list backwards
// flips each triangle but keeps its three corners together.
void MeshBuilder::AddSolidTriangles(const Hull& hull, std::span<const glm::vec3> points, bool isMirrored) {
    for (const auto& [corners, triangles] : hull.faces)
        for (std::size_t i = 0; i < triangles.size(); ++i)
            _mesh.solids.triangles.push_back(points[corners[triangles[isMirrored ? triangles.size() - 1 - i : i]]]);
}

void MeshBuilder::AddSolidBox(const MeshBounds& bounds, const glm::mat4& toModel) {
    if (bounds.IsEmpty()) return;
    // The lengths of the axes are the scale: bounds 2 wide under an x axis of length 3 give a half
    // size of 3.
    const glm::vec3 x = toModel[0], y = toModel[1], z = toModel[2];
    // A box is its own mirror image, so a proper rotation can always be rebuilt from two of the axes.
    const glm::vec3 up = glm::normalize(y), forward = glm::normalize(glm::cross(x, y));
    _mesh.solids.boxes.push_back({Apply(toModel, bounds.Center()),
                                  bounds.Size() * 0.5f * glm::vec3(glm::length(x), glm::length(y), glm::length(z)),
                                  glm::quat_cast(glm::mat3(glm::cross(up, forward), up, forward))});
}

// Finds the bone or appends it, so indices follow first use. An empty name is entry 0, the model's
// own object.
std::uint32_t MeshBuilder::BoneIndex(std::string_view name, bool swapsSides) {
    if (name.empty()) return 0;
    const std::string own = swapsSides ? OtherSide(std::string(name)) : std::string(name);
    const auto index = static_cast<std::size_t>(std::ranges::find(_mesh.bones, own) - _mesh.bones.begin());
    if (index == _mesh.bones.size()) _mesh.bones.push_back(own);
    return static_cast<std::uint32_t>(index);
}

}  // namespace platform::model
