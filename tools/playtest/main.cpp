#include "platform/assets/content.h"
#include "platform/scene/world.h"

int main() {
    const platform::World world;
    const auto problems = platform::CheckContent();
    for (const std::string& problem : problems) fmt::print(stderr, "{}\n", problem);
    return problems.empty() ? 0 : 1;
}
