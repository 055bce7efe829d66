#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/model/reading.h"

namespace platform::model {

/// Finds recipes in the content by path, and reads each one once.
class RecipeBook {
public:
    /// The recipe's JSON, or a false node.
    static Node Find(std::string_view path);
    /// The paths of the recipes in one file, whose path is given without "models/".
    static std::vector<std::string> PathsIn(const std::string& file);

    /// Throws ContentError when it or anything it uses is missing or malformed.
    std::shared_ptr<const Recipe> Get(const std::string& path);
    /// Lets go of a recipe that was read, but not of those that it uses.
    void Forget(std::string_view path);

private:
    /// What a piece takes over from those round it in the same recipe.
    struct Scope {
        std::string file;
        ShapeOptions options;
        ClearAreas clearAreas;
    };

    Recipe ReadRecipe(const Node& node, const std::string& file);
    Piece ReadPiece(Fields& fields, Scope scope);
    Piece::Group ReadGroup(const Node& node, const Scope& scope);
    Piece::Choice ReadChoice(const Node& node, const Scope& scope);

    /// Null while a recipe is being read.
    std::map<std::string, std::shared_ptr<const Recipe>, std::less<>> _recipes;
};

}  // namespace platform::model
