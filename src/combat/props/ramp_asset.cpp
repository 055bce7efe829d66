/*
 * Lists the ramp's four fields by name, so that content data can fill them.
 */
#include "combat/props/ramp_asset.h"

namespace game::props {

REGISTER_ASSET(RampAsset);

void RampAsset::Describe(Fields& fields) {
    fields.Add("gradient", gradient);
    fields.Add("size", size);
    fields.Add("up", up);
    fields.Add("overwriteExisting", overwriteExisting);
}

}  // namespace game::props
