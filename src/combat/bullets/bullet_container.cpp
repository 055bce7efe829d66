/*
 * Describes the kinds of bullet and finds them by type. A BulletContainer turns a weapon type into
 * tracer and muzzle template paths, and BulletConfig picks the container for a bullet type. Both
 * check their content, so that a missing template, text or Default kind comes up as a
 * ContentError.
 */
#include "combat/bullets/bullet_container.h"

#include "platform/services/localization.h"

namespace game::bullets {

using weapons::WeaponType;

REGISTER_ASSET(BulletContainer);
REGISTER_ASSET(BulletConfig);

void BulletContainer::Describe(Fields& fields) {
    fields.Require("bulletType", bulletType);
    fields.Add("modifiers", modifiers);
    fields.Add("bulletKey", bulletKey);
    fields.Add("bulletIcon", bulletIcon);
    fields.Require("rifleBulletName", rifleBulletName);
    fields.Require("sniperBulletName", sniperBulletName);
    fields.Require("machineGunBulletName", machineGunBulletName);
    fields.Require("rifleMuzzleName", rifleMuzzleName);
    fields.Require("sniperMuzzleName", sniperMuzzleName);
    fields.Require("machineGunMuzzleName", machineGunMuzzleName);
}

void BulletContainer::Check() const {
    for (const WeaponType type : {WeaponType::Rifle, WeaponType::Sniper, WeaponType::MachineGun}) {
        for (const std::string& path : {TracerFor(type), MuzzleFor(type)}) {
            if (!HasTemplate(path)) throw ContentError(Path() + ": there is no template " + path);
        }
    }
    for (const std::string& key : {NameKey(), DescriptionKey()}) {
        // A kind without a bulletKey needs no texts; its keys would be just "_name" and
        // "_description".
        if (!bulletKey.empty() && !Use<Localization>().Has(key)) throw ContentError(MissingKey(KeyKind::Text, key));
    }
}

// Any type but Rifle and Sniper gets the machine gun's tracer. A rifleBulletName of "Tracer" gives
// "Bullets/Tracer".
std::string BulletContainer::TracerFor(WeaponType type) const {
    if (type == WeaponType::Rifle) return "Bullets/" + rifleBulletName;
    return "Bullets/" + (type == WeaponType::Sniper ? sniperBulletName : machineGunBulletName);
}

std::string BulletContainer::MuzzleFor(WeaponType type) const {
    if (type == WeaponType::Rifle) return "Muzzles/" + rifleMuzzleName;
    return "Muzzles/" + (type == WeaponType::Sniper ? sniperMuzzleName : machineGunMuzzleName);
}

void BulletConfig::Describe(Fields& fields) {
    fields.Require("bullets", bullets);
}

void BulletConfig::Check() const {
    // BulletManager starts with the Default kind and goes back to it in ResetBullet, and ends in
    // Fatal without it.
    if (!GetContainer(BulletType::Default)) throw ContentError(Path() + ": there is no Default bullet");
}

BulletContainer* BulletConfig::GetContainer(BulletType bulletType) const {
    const auto found = std::ranges::find(bullets, bulletType, &BulletContainer::bulletType);
    return found == bullets.end() ? nullptr : *found;
}

}  // namespace game::bullets
