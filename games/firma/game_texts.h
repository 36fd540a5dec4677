// The texts of the decision loop: the form's labels, the turn heading, the questions and messages.
#pragma once
#include <array>

#include "shell/model/model_message.h"

namespace firma::game_text {

// The form's rows (12 characters each).
constexpr std::array<const char*, 6> FORM_LABELS = {"Производство", "Нововведения", "Маpкетинг",
                                                    "Капвложения",  "Цена товара",  "Сбыт"};
constexpr const char* VALUE_FORMAT = "%.0f";

constexpr const char* BLOCK_START_HEADING = " начало игры ";

// F9 before any turn of the block.
constexpr shell::ModelMessage MSG_BLOCK_START = {"Начало игpы", "", 2500, false};

constexpr const char* ASK_RESTART = "     Переходим на начало игры ?   ";
constexpr const char* ASK_SAVE_BLOCK = "    Cохранить Ваши результаты ?   ";  // its first letter is a Latin C
constexpr const char* ASK_EXIT = "   Вы хотите выйти из игры ?  ";
constexpr const char* ASK_SAVE_AT_EXIT = "  Сохранить результаты игры ?  ";

}  // namespace firma::game_text
