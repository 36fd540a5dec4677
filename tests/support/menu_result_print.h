// How a test failure shows a menu's result.
#pragma once
#include <ostream>

#include "menu_result.h"

namespace ui {

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in MenuResult's
// namespace; item and key are printed only for the pick that carries them.
inline void PrintTo(const MenuResult& r, std::ostream* os) {
    switch (r.pick) {
        case MenuPick::Item:
            *os << "Item(" << r.item << ")";
            return;
        case MenuPick::Escape:
            *os << "Escape";
            return;
        case MenuPick::Key:
            *os << "Key(" << r.key << ")";
            return;
        case MenuPick::OtherKey:
            *os << "OtherKey";
            return;
    }
}

}  // namespace ui
