/*
 * Fills a row of sprite cells from the front. SetSprite shows a sprite in the cell at
 * _progressIndex and moves on, and ResetProgress clears and hides the cells and starts again at
 * the first.
 */
#include "game/board/QZ_LevelProgress.h"

#include <charconv>

#include "engine/render/SpriteRenderer.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_LevelProgress);

void QZ_LevelProgress::Reflect(ke::TypeBuilder<QZ_LevelProgress>& t) {
    t.Field("_spritesList", &QZ_LevelProgress::_spritesList);
}

void QZ_LevelProgress::ResetProgress() {
    _progressIndex = 0;
    for (const auto& r : _spritesList)
        if (ke::SpriteRenderer* cell = r.Get()) {
            cell->sprite = nullptr;
            cell->gameObject()->SetActive(false);
        }
}

void QZ_LevelProgress::SetSprite(ke::SpriteRef sprite) {
    // Once the row is full, further sprites are ignored.
    if (_progressIndex >= static_cast<int>(_spritesList.size())) return;
    ke::SpriteRenderer* cell = _spritesList[static_cast<size_t>(_progressIndex)].Get();
    if (cell) {
        cell->sprite = sprite;
        int order = 0;
        // The sorting order is read from the sprite's name, which must be a whole number
        // throughout: "12" gives 12, while "12a" gives 0.
        if (sprite) {
            const std::string& n = sprite->name;
            auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), order);
            if (ec != std::errc() || end != n.data() + n.size()) order = 0;
        }
        cell->SetSortingOrder(order);
        cell->gameObject()->SetActive(true);
    }
    ++_progressIndex;
}

}  // namespace kelvorn
