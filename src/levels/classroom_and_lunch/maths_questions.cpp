/*
 * Holds the maths board's questions as one fixed table and hands them out by number. A row gives
 * the operands, the answer, the character shown and a place for each object to draw. The places of
 * both operands are listed even for a difference, the first operand's before the second's: 5 - 1
 * has six places, five and then one. The helpers above the table fill in where an object enters
 * from, and the lookup turns a number counted from 1 into an index.
 */
#include "levels/classroom_and_lunch/maths_questions.h"

#include <array>

namespace zv {
namespace {

using Character = MathsQuestion::Character;
using enum MathsQuestion::Kind;

// The two strings are used apart, so they may differ in case or word, as "teeth" and "Teeth" do
// here from "book" and "Book" only in the noun. The last number must not exceed the tap sounds
// that exist for the character.
constexpr Character kBeetroot{"beetroot", "beetroot", 3};
constexpr Character kBook{"book", "Book", 3};
constexpr Character kCarrot{"carrot", "Carrot", 3};
constexpr Character kPan{"pan", "Pan", 3};
constexpr Character kTooth{"teeth", "Teeth", 3};
constexpr Character kMouse{"mouse", "Mouse", 3};
constexpr Character kPineapple{"pineapple", "Pinepple", 4};
constexpr Character kRadio{"radio", "Radio", 3};
constexpr Character kTelephone{"telephone", "Telephone", 3};
constexpr Character kSnail{"snail", "Snail", 2};

using Place = MathsQuestion::Place;

// Leaves `from` empty, which is what makes the object pop up in place instead of travelling.
Place at(float x, float y) { return {{x, y}}; }
// Keeps x, so the object rises straight up: fromBelow(230, 270) starts at (230, -270). A slanting
// entry needs its own `from`, as one of the pan places has.
Place fromBelow(float x, float y) { return {{x, y}, Vec2{x, -270}}; }
Place fromAbove(float x, float y) { return {{x, y}, Vec2{x, 1270}}; }
// Keeps y instead, so the object slides in level: fromLeft(430, 300) starts at (-430, 300).
Place fromLeft(float x, float y) { return {{x, y}, Vec2{-430, y}}; }

// clang-format off
const std::array<MathsQuestion, kMathsQuestions> kQuestions{{
    {.kind = Sum, .first = 1, .second = 1, .answer = 2, .character = kBeetroot, .scale = 0.4f,
     .objects = {at(170, 140), at(610, 140)},
     .groupOperator = {395, 230}},

    {.kind = Count, .answer = 2, .character = kBeetroot, .scale = 0.6f,
     .objects = {fromBelow(230, 270), fromAbove(570, 270)}},

    {.kind = Sum, .first = 2, .second = 1, .answer = 3, .character = kBook, .scale = 0.25f,
     .objects = {at(170, 140), at(340, 140), at(680, 140)},
     .groupOperator = {505, 230}, .rowOperatorSize = 155},

    {.kind = Count, .answer = 3, .character = kBook, .scale = 0.4f,
     .objects = {fromBelow(230, 140), fromAbove(400, 380), fromBelow(590, 140)}},

    {.kind = Sum, .first = 2, .second = 2, .answer = 4, .character = kCarrot, .scale = 0.4f,
     .objects = {at(140, 140), at(260, 140), at(590, 140), at(710, 140)},
     .groupOperator = {430, 230}},

    {.kind = Count, .answer = 4, .character = kCarrot, .scale = 0.5f,
     .objects = {fromBelow(230, 210), fromAbove(430, 390), fromAbove(630, 210),
                 fromBelow(430, 80)}},

    {.kind = Sum, .first = 3, .second = 2, .answer = 5, .character = kPan, .scale = 0.4f,
     .objects = {at(280, 250), at(180, 140), at(280, 50), at(650, 240), at(650, 90)},
     .groupOperator = {470, 230}},

    {.kind = Count, .answer = 5, .character = kPan, .scale = 0.5f,
     .objects = {fromAbove(210, 460), fromBelow(210, 140), fromAbove(630, 460),
                 {.at = {630, 140}, .from = Vec2{430, -270}}, fromLeft(430, 300)}},

    {.kind = Sum, .first = 4, .second = 1, .answer = 5, .character = kTooth, .scale = 0.2f,
     .objects = {at(280, 220), at(100, 220), at(100, 90), at(280, 90), at(610, 170)},
     .groupOperator = {515, 230}},

    {.kind = Count, .answer = 5, .character = kTooth, .scale = 0.35f,
     .objects = {fromAbove(100, 460), fromBelow(100, 140), fromAbove(520, 460),
                 fromBelow(520, 140), fromLeft(320, 300)}},

    {.kind = Difference, .first = 2, .second = 1, .answer = 1, .character = kMouse, .scale = 0.4f,
     .objects = {at(170, 140), at(360, 140), at(670, 140)},
     .groupOperator = {510, 230}, .pictureY = 490},

    {.kind = Difference, .first = 3, .second = 1, .answer = 2, .character = kPineapple, .scale = 0.4f,
     .objects = {at(140, 140), at(280, 140), at(420, 140), at(690, 140)},
     .groupOperator = {560, 230}},

    {.kind = Difference, .first = 4, .second = 1, .answer = 3, .character = kRadio, .scale = 0.25f,
     .objects = {at(180, 235), at(400, 235), at(180, 90), at(400, 90), at(690, 180)},
     .groupOperator = {550, 230}},

    {.kind = Difference, .first = 3, .second = 2, .answer = 1, .character = kTelephone, .scale = 0.25f,
     .objects = {at(270, 220), at(390, 70), at(170, 70), at(660, 70), at(660, 220)},
     .groupOperator = {520, 230}},

    {.kind = Difference, .first = 5, .second = 1, .answer = 4, .character = kSnail, .scale = 0.5f,
     .objects = {at(80, 250), at(240, 250), at(400, 250), at(150, 110), at(330, 110), at(640, 180)},
     .groupOperator = {590, 200}},
}};
// clang-format on

}  // namespace

// Question 1 is index 0 and question 15 is index 14. `at` checks the range, so 0 or 16 throws
// std::out_of_range. The reference points into the table itself and stays good for the rest of the
// run.
const MathsQuestion& mathsQuestion(int number) { return kQuestions.at(number - 1); }

}  // namespace zv
