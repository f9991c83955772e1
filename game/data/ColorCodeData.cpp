/*
 * Loads a numbered colour table from a resource and looks colours up by number. Load starts from
 * the built-in colours and replaces one only after its entry has passed the checks, so a bad entry
 * costs just itself. Slot ties a number to its member for both Load and Get, while the names in
 * Reflect are what the file's keys are checked against.
 */
#include "game/data/ColorCodeData.h"

#include <fmt/format.h>

#include "game/data/RecordReader.h"

namespace kelvorn {

ke::Color* ColorCodeData::Slot(int n) {
    // In number order, since n - 1 is the index: 1 gives Color1, 22 gives Color22. kCount must
    // equal the number of entries, as it is the upper bound that guards the index.
    ke::Color* table[] = {&Color1,  &Color2,  &Color3,  &Color4,  &Color5,  &Color6,  &Color7,  &Color8,
                          &Color9,  &Color10, &Color11, &Color12, &Color13, &Color14, &Color15, &Color16,
                          &Color17, &Color18, &Color19, &Color20, &Color21, &Color22};
    return n >= 1 && n <= kCount ? table[n - 1] : nullptr;
}

ke::Color ColorCodeData::Get(int n) const {
    // The cast only lets a const table reuse Slot; the colour is read, not written.
    const ke::Color* c = const_cast<ColorCodeData*>(this)->Slot(n);
    return c ? *c : ke::Color::White();
}

ColorCodeData ColorCodeData::Load(std::string_view path) {
    ColorCodeData data;
    RecordReader reader(path);
    if (const ke::Json* root = reader.Root()) {
        // FindField goes by the reflected names, so a colour left out of Reflect would be reported
        // as unknown even though the loop below reads it.
        for (auto it = root->begin(); it != root->end(); ++it)
            if (!ke::RecordInfo<ColorCodeData>().FindField(it.key())) reader.Problem(it.key() + ": unknown field");
        for (int n = 1; n <= kCount; ++n) {
            std::string name = fmt::format("Color{}", n);
            auto it = root->find(name);
            if (it == root->end()) {
                reader.Problem(name + ": missing");
                continue;
            }
            ke::ReadContext ctx;
            ctx.where = name;
            // Read into a local, so a value that fails to read or lies out of range does not reach
            // the table.
            ke::Color c;
            ke::FieldIO<ke::Color>::Read(*it, c, ctx);
            if (!ctx.ok) {
                reader.Problem(ctx.error);
                continue;
            }
            bool inRange = true;
            // Written as a positive test so that NaN fails it too.
            for (float v : {c.r, c.g, c.b, c.a}) inRange = inRange && v >= 0.0f && v <= 1.0f;
            if (!inRange) {
                reader.Problem(name + ": a channel lies outside 0..1");
                continue;
            }
            *data.Slot(n) = c;
        }
    }
    reader.Report("colour table", "built-in colours stand in for what it lacks");
    return data;
}

void ColorCodeData::Reflect(ke::TypeBuilder<ColorCodeData>& t) {
    t.Field("Color1", &ColorCodeData::Color1).Field("Color2", &ColorCodeData::Color2)
        .Field("Color3", &ColorCodeData::Color3).Field("Color4", &ColorCodeData::Color4)
        .Field("Color5", &ColorCodeData::Color5).Field("Color6", &ColorCodeData::Color6)
        .Field("Color7", &ColorCodeData::Color7).Field("Color8", &ColorCodeData::Color8)
        .Field("Color9", &ColorCodeData::Color9).Field("Color10", &ColorCodeData::Color10)
        .Field("Color11", &ColorCodeData::Color11).Field("Color12", &ColorCodeData::Color12)
        .Field("Color13", &ColorCodeData::Color13).Field("Color14", &ColorCodeData::Color14)
        .Field("Color15", &ColorCodeData::Color15).Field("Color16", &ColorCodeData::Color16)
        .Field("Color17", &ColorCodeData::Color17).Field("Color18", &ColorCodeData::Color18)
        .Field("Color19", &ColorCodeData::Color19).Field("Color20", &ColorCodeData::Color20)
        .Field("Color21", &ColorCodeData::Color21).Field("Color22", &ColorCodeData::Color22);
}

}  // namespace kelvorn
