/*
 * Finds recipes by path and builds them into trees of pieces, keeping each result in a map. A path
 * names either a file of its own or a member of the "models" object in the file one level up. Get
 * puts an empty entry in the map, then reads; pieces with "use" call Get again from ReadChoice, so
 * the recursion runs through the map and an empty entry reveals a recipe that contains itself.
 * Scope travels down by value through the pieces of one recipe, but a used recipe starts with a
 * fresh one.
 */
#include "platform/model/recipe_book.h"

#include "platform/assets/content.h"

namespace platform::model {
namespace {

Node ReadFile(std::string_view file) {
    const std::string path = "models/" + std::string(file);
    return Use<Content>().Has(path) ? Use<Content>().Read(path) : Node();
}

Node Collection(const Node& file) {
    return file && file.IsObject() ? file.Find("models") : Node();
}

// A file that holds nothing but "models" is just a collection. With any other key beside it, or
// without "models" at all, it is a recipe itself; one file can be both.
bool IsRecipe(const Node& file) {
    return file && (!Collection(file) || file.Members().size() > 1);
}

// "houses/barn" gives "houses". Without a slash, the whole path comes back.
std::string_view Folder(std::string_view path) {
    return path.substr(0, path.rfind('/'));
}

IconFraming ReadIcon(const Node& node) {
    IconFraming icon;
    Fields fields(node);
    fields.Add("rot", icon.rotation);
    fields.Add("offset", icon.offset);
    fields.Add("zoom", icon.zoom);
    fields.Finish();
    return icon;
}

Bend ReadBend(const Node& node) {
    Bend bend;
    Fields fields(node);
    fields.Require("bones", bend.bones);
    fields.Require("pivot", bend.pivot);
    fields.Require("rot", bend.rotation);
    fields.Finish();
    return bend;
}

}  // namespace

Node RecipeBook::Find(std::string_view path) {
    // A file of its own comes first: "houses/barn" is looked for as models/houses/barn, and then
    // as "barn" among the models of models/houses.
    if (const Node file = ReadFile(path); IsRecipe(file)) return file;
    const Node collection = Collection(ReadFile(Folder(path)));
    return collection ? collection.Find(path.substr(path.rfind('/') + 1)) : Node();
}

std::vector<std::string> RecipeBook::PathsIn(const std::string& file) {
    const Node node = ReadFile(file);
    std::vector<std::string> paths;
    if (IsRecipe(node)) paths.push_back(file);
    if (const Node collection = Collection(node))
        for (const auto& member : collection.Members()) paths.push_back(file + "/" + std::string(member.name));
    return paths;
}

std::shared_ptr<const Recipe> RecipeBook::Get(const std::string& path) {
    // The pointer returned may be null, which means that this recipe is still being read further
    // up the call stack.
    if (const auto known = _recipes.find(path); known != _recipes.end()) return known->second;
    const Node node = Find(path);
    // Thrown before an entry is made, so a missing model leaves nothing in the map.
    if (!node) throw ContentError("models/" + path + ": no such model");

    // The reference stays good while nested calls add recipes, because a std::map does not move
    // its elements.
    std::shared_ptr<const Recipe>& entry = _recipes[path];
    try {
        // The file against which names with # are resolved: the path itself when it has its own
        // file, otherwise the file of the collection.
        const std::string file(IsRecipe(ReadFile(path)) ? path : Folder(path));
        return entry = std::make_shared<const Recipe>(ReadRecipe(node, file));
    } catch (const ContentError&) {
        // A null entry left behind would make later uses look like a recipe containing itself.
        // Without it, the next Get reads afresh.
        _recipes.erase(path);
        throw;
    }
}

void RecipeBook::Forget(std::string_view path) {
    // A null entry is kept, since the Get that is filling it still holds a reference to it.
    // Recipes that use a forgotten one share ownership and keep the version they have.
    if (const auto known = _recipes.find(path); known != _recipes.end() && known->second) _recipes.erase(known);
}

Recipe RecipeBook::ReadRecipe(const Node& node, const std::string& file) {
    Recipe recipe;
    Scope scope{.file = file};
    if (node.IsList()) {
        recipe.root.content = ReadGroup(node, scope);
        return recipe;
    }
    if (!node.IsObject()) node.Fail("expected a piece or a list of pieces");
    Fields fields(node);
    // The result is dropped: taking the key just keeps Finish from rejecting a recipe that shares
    // its file with a collection.
    Take(fields, "models");
    if (const Node icon = Take(fields, "icon")) recipe.icon = ReadIcon(icon);
    if (const Node pose = Take(fields, "pose"))
        for (const Node& bend : pose.Items()) recipe.pose.push_back(ReadBend(bend));
    // Has to come before ReadPiece, which passes the clear areas down for scatters to look up by
    // name.
    if (const Node clear = Take(fields, "clear"))
        for (const auto& [name, area] : clear.Members()) scope.clearAreas.emplace_back(name, area.As<Region>());
    recipe.root = ReadPiece(fields, scope);
    return recipe;
}

// The scope is a copy, so options that this piece sets reach its own pieces but not its siblings.
Piece RecipeBook::ReadPiece(Fields& fields, Scope scope) {
    Piece piece{.placement = ReadPlacement(fields, scope.clearAreas), .look = ReadLook(fields)};
    fields.Add("morph", piece.morph);
    fields.Add("hidden", piece.hidden);
    fields.Add("seed", piece.seed);
    scope.options.Describe(fields);

    if (const Node pieces = Take(fields, "pieces")) {
        piece.content = ReadGroup(pieces, scope);
    } else if (const Node use = Take(fields, "use")) {
        piece.content = ReadChoice(use, scope);
    } else if (const Node terrain = Take(fields, "terrain")) {
        // The dice come from the seed alone, so the terrain does not depend on where or how often
        // the recipe is used.
        const Dice dice(static_cast<std::uint64_t>(piece.seed));
        piece.content = std::make_shared<const Terrain>(terrain.As<TerrainPlan>(), dice);
    } else if (std::optional<Shape> shape = ReadShape(fields, scope.options)) {
        piece.content = std::move(*shape);
    } else {
        // Finish goes first so that a misspelt key is reported by name, before the more general
        // message.
        fields.Finish();
        fields.Source().Fail("expected a shape, \"use\" or \"pieces\"");
    }
    fields.Finish();
    return piece;
}

Piece::Group RecipeBook::ReadGroup(const Node& node, const Scope& scope) {
    Piece::Group group;
    for (const Node& item : node.Items()) {
        if (!item.IsObject()) item.Fail("expected a piece");
        Fields fields(item);
        group.push_back(ReadPiece(fields, scope));
    }
    return group;
}

Piece::Choice RecipeBook::ReadChoice(const Node& node, const Scope& scope) {
    Piece::Choice choice;
    for (const Node& item : OneOrMany(node)) {
        const std::string& name = item.AsString();
        // In the file "houses", "#barn" means "houses/barn".
        const std::string path = name.starts_with('#') ? scope.file + "/" + name.substr(1) : name;
        // Looking in the map first spares another search of the content. Failing here ties the
        // error to the item that names the model.
        if (!_recipes.contains(path) && !Find(path)) item.Fail("there is no model \"" + path + "\"");
        // If a uses b and b uses a, the inner Get(a) finds the null entry of the outer one and
        // returns it, which ends the recursion here.
        if (!choice.emplace_back(Get(path))) item.Fail("\"" + path + "\" would contain itself");
    }
    return choice;
}

}  // namespace platform::model
