/*
 * Switches its object on before setting the slider, so one Fill brings back a hidden bar.
 */
#include "roster/armory/weapon_downloading_info.h"

#include "platform/ui/ui.h"

namespace game::armory {

REGISTER_COMPONENT(WeaponDownloadingInfo);

void WeaponDownloadingInfo::Fill(float value) {
    GetObject().SetActive(true);
    Get<Slider>()->SetValue(value);
}

}  // namespace game::armory
