/*
 * Ties the authored field names to the settings and rejects values the emitter could not work
 * with. Read turns a node into a range, and Describe lists the fields and then checks what was
 * read.
 */
#include "platform/particles/particle_settings.h"

namespace platform {

void Read(const Node& node, ValueRange& range) {
    // A single number fills both ends, so 3 becomes 3 to 3 and draws a constant.
    const Vec2 ends = node.IsNumber() ? Vec2(node.As<float>()) : node.As<Vec2>();
    if (ends.x > ends.y) node.Fail("expected the smaller number first");
    range = {ends.x, ends.y};
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Add("burst", burst);
    fields.Add("delay", delay);
    fields.Add("duration", duration);
    fields.Add("prewarm", prewarm);

    fields.Add("direction", direction);
    fields.Add("spread", spread);
    fields.Add("area", area);
    fields.Add("flatten", flatten);
    fields.Add("life", life);
    fields.Add("speed", speed);
    fields.Add("gravity", gravity);
    fields.Add("drag", drag);
    fields.Add("wind", wind);
    fields.Add("wobble", wobble);
    fields.Add("local", local);
    fields.Add("followCamera", followCamera);
    fields.Add("realTime", realTime);

    fields.Add("look", look);
    fields.Add("facing", facing);
    fields.Add("size", size);
    fields.Add("grow", grow);
    fields.Add("stretch", stretch);
    fields.Add("minPixels", minPixels);
    fields.Add("tilt", tilt);
    fields.Add("spin", spin);
    fields.Add("colors", colors);
    fields.Add("tints", tints);
    fields.Add("fadeIn", fadeIn);
    fields.Add("fadeOut", fadeOut);
    fields.Add("glow", glow);
    fields.Add("lit", lit);
    fields.Add("lightRange", lightRange);
    fields.Add("lightColor", lightColor);

    // The checks need a source node, which matters only when reading. Read has put the smaller
    // number first, so testing `least` covers the whole life range, by which the emitter divides.
    // A spread of 30 becomes 0 to 30, while `[30, 30]` stays a rim.
    if (!fields.IsReading()) return;
    if (life.least <= 0) fields.Source().Fail("a particle's life must be above 0");
    // One number is the whole cone, not its rim.
    if (const Node authored = fields.Source().Find("spread"); authored && authored.IsNumber()) spread.least = 0;
}

}  // namespace platform
