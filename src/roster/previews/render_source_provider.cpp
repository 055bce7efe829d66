/*
 * Finds a preview source by key in one of four pools; each getter picks its pool and LookUp does
 * the search. Nothing is reserved here: a source counts as free until a start activates its
 * object, so two look-ups without a start between them can give the same source.
 */
#include "roster/previews/render_source_provider.h"

#include "roster/previews/render_sources.h"

namespace game::previews {

REGISTER_COMPONENT(RenderSourceProvider);

namespace {

template <class T>
T* LookUp(const std::vector<Ref<T>>& pool, std::string_view key) {
    // A source that already shows the key comes first, so views of one key share a stage. With "a"
    // and "b" on show and a third source inactive, "b" gives the second and "c" the third.
    auto found = std::ranges::find_if(pool, [key](const Ref<T>& each) { return each->Source().Key() == key; });
    if (found == pool.end()) {
        found = std::ranges::find_if(pool, [](const Ref<T>& each) { return !each->GetObject().IsActiveSelf(); });
    }
    return found == pool.end() ? nullptr : found->Get();
}

}  // namespace

void RenderSourceProvider::Describe(Fields& fields) {
    fields.Require("rifleSources", rifleSources);
    fields.Require("sniperSources", sniperSources);
    fields.Require("machineGunSources", machineGunSources);
    fields.Require("agentSources", agentSources);
}

WeaponRenderSource* RenderSourceProvider::GetRifleSource(std::string_view key) const {
    return LookUp(rifleSources, key);
}

WeaponRenderSource* RenderSourceProvider::GetSniperSource(std::string_view key) const {
    return LookUp(sniperSources, key);
}

WeaponRenderSource* RenderSourceProvider::GetMachineGunSource(std::string_view key) const {
    return LookUp(machineGunSources, key);
}

AgentRenderSource* RenderSourceProvider::GetSoldierSource(std::string_view key) const {
    return LookUp(agentSources, key);
}

}  // namespace game::previews
