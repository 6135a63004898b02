#include "view/StyledGlyphs.h"

#include "platform/screen/Font.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace pelto::view {
namespace {

using platform::Color;
using platform::Rect;

// The outline is drawn with a pen centred on the glyph's edge, and the fill
// covers the inner half again, so what shows outside is half the pen, at
// least one pixel.
int outlineRadius(int stroke) { return std::max(1, (stroke + 1) / 2); }

struct Layer {
    const platform::Glyph* glyph;
    int dx;
    int dy;
    Color color;
    bool gradient;
};

Rect placed(const Layer& l) {
    return platform::rectAt(l.glyph->offsetX + l.dx, l.glyph->offsetY + l.dy, l.glyph->mask.width,
                            l.glyph->mask.height);
}

// The layers laid over each other inside `box` (cell coordinates), the
// gradient layer running from `top` to `bottom` over the cell's rows.
StyledGlyph compose(const std::vector<Layer>& layers, const Rect& box, Color top, Color bottom, int cellH) {
    const int w = box.width();
    const int h = box.height();
    // Premultiplied colour and coverage, 0..1, laid with the "over" rule.
    std::vector<float> r(static_cast<std::size_t>(w) * h), g(r.size()), b(r.size()), a(r.size());
    for (const Layer& l : layers) {
        Rect area = placed(l).intersect(box);
        for (int y = area.top; y < area.bottom; ++y) {
            Color color = l.gradient ? platform::gradientColor(top, bottom, y, cellH) : l.color;
            for (int x = area.left; x < area.right; ++x) {
                float cover = l.glyph->mask.at(x - placed(l).left, y - placed(l).top) / 255.0f;
                if (cover == 0.0f) continue;
                std::size_t i = static_cast<std::size_t>(y - box.top) * w + (x - box.left);
                r[i] = platform::redOf(color) * cover + r[i] * (1 - cover);
                g[i] = platform::greenOf(color) * cover + g[i] * (1 - cover);
                b[i] = platform::blueOf(color) * cover + b[i] * (1 - cover);
                a[i] = cover + a[i] * (1 - cover);
            }
        }
    }
    std::vector<std::uint32_t> argb(r.size());
    for (std::size_t i = 0; i < r.size(); ++i) {
        if (a[i] <= 0.0f) continue;
        auto channel = [&](float premultiplied) {
            return static_cast<std::uint32_t>(std::clamp(std::lround(premultiplied / a[i]), 0L, 255L));
        };
        std::uint32_t alpha = static_cast<std::uint32_t>(std::lround(a[i] * 255));
        argb[i] = alpha << 24 | channel(r[i]) << 16 | channel(g[i]) << 8 | channel(b[i]);
    }
    return {platform::Sprite(w, h, argb), box.left, box.top};
}

}  // namespace

std::size_t StyledGlyphs::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.font);
    auto mixIn = [&h](std::size_t v) { h ^= v + 0x9E3779B97F4A7C15ULL + (h << 6) + (h >> 2); };
    mixIn(k.c);
    mixIn(k.style.top);
    mixIn(k.style.bottom);
    mixIn(k.style.pen);
    mixIn(static_cast<std::size_t>(k.style.stroke) * 4 + k.style.solid * 2 + k.style.simple);
    mixIn(static_cast<std::size_t>(k.style.shadow));
    return h;
}

const StyledGlyph& StyledGlyphs::get(platform::Font& font, char32_t c, const GlyphStyle& style) {
    Key key{&font, c, style};
    auto it = cache_.find(key);
    if (it != cache_.end()) return it->second;

    // The layers in drawing order, each later one over the earlier ones.
    const platform::Glyph& glyph = font.glyph(c);
    std::vector<Layer> layers;
    if (style.simple) {
        layers.push_back({&glyph, 0, 0, style.top, false});
    } else {
        if (style.stroke > 0) layers.push_back({&font.glyph(c, outlineRadius(style.stroke)), 0, 0, style.pen, false});
        if (style.solid) {
            layers.push_back({&glyph, 1, 1, platform::kBlack, false});
            layers.push_back({&glyph, -1, -1, platform::kWhite, false});
        }
        if (style.shadow > 0) layers.push_back({&glyph, style.shadow, style.shadow, platform::kBlack, false});
        layers.push_back({&glyph, 0, 0, 0, true});
    }

    // Everything stays inside the character's cell.
    const int cellW = font.advance(c) + style.shadow;
    const int cellH = font.height() + style.shadow;
    Rect box{cellW, cellH, 0, 0};
    for (const Layer& l : layers) {
        Rect r = placed(l);
        box = {std::min(box.left, r.left), std::min(box.top, r.top), std::max(box.right, r.right),
               std::max(box.bottom, r.bottom)};
    }
    box = box.intersect({0, 0, cellW, cellH});

    StyledGlyph out;
    if (!box.empty()) out = compose(layers, box, style.top, style.bottom, cellH);
    // Each entry also costs its key and the map's node.
    const std::size_t cost = out.sprite.bytes() + sizeof(Key) + 2 * sizeof(void*);
    if (bytes_ + cost > budget_) {
        cache_.clear();
        bytes_ = 0;
    }
    bytes_ += cost;
    return cache_.emplace(key, std::move(out)).first->second;
}

}  // namespace pelto::view
