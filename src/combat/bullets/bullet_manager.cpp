/*
 * Switches the player's bullet kind and passes impacts on to its modifiers. A change of kind goes
 * through SwitchTo, and SetCurrentBullet then takes the template paths for the weapon from the new
 * container.
 */
#include "combat/bullets/bullet_manager.h"

namespace game::bullets {

REGISTER_COMPONENT(BulletManager);

void BulletManager::Describe(Fields& fields) {
    fields.Shared("bulletConfig", bulletConfig);
}

void BulletManager::OnCreate() {
    // A second manager leaves before it selects a bullet, so the modifiers are not enabled twice.
    if (Instance()) return GetObject().Destroy();
    BecomeInstance();
    SetCurrentBullet(weapons::WeaponType::Rifle, BulletType::Default);
}

void BulletManager::SetCurrentBullet(weapons::WeaponType weaponType, BulletType bulletType) {
    SwitchTo(bulletType);
    _bulletTemplate = _container->TracerFor(weaponType);
    _muzzleTemplate = _container->MuzzleFor(weaponType);
}

void BulletManager::LoadCarriedWeapon(BulletType bulletType) {
    SetCurrentBullet(Shared<weapons::WeaponTypeVariable>("currentWeaponType").Get(), bulletType);
}

void BulletManager::ResetBullet() {
    SwitchTo(BulletType::Default);
}

void BulletManager::SwitchTo(BulletType bulletType) {
    // The old kind is switched off before the new one is switched on: a modifier listed by both
    // would otherwise end up off. The first call has no old kind.
    if (_container) DisableBullet();
    _container = bulletConfig->GetContainer(bulletType);
    if (!_container) Fatal("There is no bullet " + std::string(EnumName(bulletType)));
    EnableBullet();
}

void BulletManager::EnableBullet() {
    for (BulletModifier* modifier : _container->modifiers) modifier->EnableBullet();
}

void BulletManager::DisableBullet() {
    for (BulletModifier* modifier : _container->modifiers) modifier->DisableBullet();
}

void BulletManager::Impact(Vec3 impactPoint, hits::DamageReceiver* damageReceiver) {
    for (BulletModifier* modifier : _container->modifiers) modifier->Impact(impactPoint, damageReceiver);
}

}  // namespace game::bullets
