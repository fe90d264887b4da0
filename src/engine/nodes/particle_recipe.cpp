/*
 * Turns a plist of particle settings into a recipe. A small wrapper looks values up by key and
 * supplies defaults, and the parser reads them in an order that lets later defaults lean on
 * earlier values. The public loader catches what either throws, reports it and returns an empty
 * recipe, whose `maxParticles` of 0 lets a system emit nothing.
 */
#include "engine/nodes/particle_recipe.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>
#include <pugixml.hpp>

#include "engine/platform/files.h"

namespace zv {
namespace {

constexpr float kMostParticles = 2000;
constexpr float kLargestNumber = 1e6f;

class Dictionary {
public:
    explicit Dictionary(pugi::xml_node dict) : dict_(dict) {}

    pugi::xml_text text(const std::string& key) const {
        // A plist dict is a flat run of alternating keys and values, so a value is the sibling
        // after its key. If a key is repeated, the first one wins.
        for (const pugi::xml_node entry : dict_.children("key")) {
            if (key == entry.child_value()) return entry.next_sibling().text();
        }
        // An empty handle, which pugixml converts to whatever default the caller passes.
        return {};
    }

    float number(const std::string& key, float absent = 0) const {
        const float value = text(key).as_float(absent);
        // The negated comparison also refuses NaN, for which `<=` is false; `value >
        // kLargestNumber` would let it through.
        if (!(std::abs(value) <= kLargestNumber)) throw std::runtime_error{key + " is impossible"};
        return value;
    }

    Varied<float> varied(const std::string& key, float absent = 0) const {
        // `absent` stands in for the mean alone; a variance that is left out is 0.
        return {number(key, absent), number(key + "Variance")};
    }

    Vec2 vector(const std::string& key) const { return {number(key + 'x'), number(key + 'y')}; }

    Rgba color(const std::string& key, Rgba absent) const {
        return {number(key + "Red", absent.r), number(key + "Green", absent.g),
                number(key + "Blue", absent.b), number(key + "Alpha", absent.a)};
    }

private:
    pugi::xml_node dict_;
};

ParticleRecipe parse(const std::string& xml) {
    pugi::xml_document document;
    if (const auto result = document.load_string(xml.c_str()); !result) {
        throw std::runtime_error{
            fmt::format("the XML is broken at byte {}: {}", result.offset, result.description())};
    }
    const Dictionary plist{document.child("plist").child("dict")};

    ParticleRecipe recipe;
    recipe.picture = plist.text("textureFileName").as_string();
    const float most = plist.number("maxParticles");
    recipe.life = plist.varied("particleLifespan");
    // This must come before the values are used: it keeps the cast to int in range and the
    // division by the mean life finite.
    if (recipe.picture.empty() || most < 1 || most > kMostParticles || recipe.life.mean < 0.001f) {
        throw std::runtime_error{"it needs textureFileName, maxParticles and particleLifespan"};
    }

    recipe.maxParticles = static_cast<int>(most);
    recipe.duration = plist.number("duration");
    // With 100 particles that live 2 seconds on average, the default is 50 a second.
    recipe.emissionRate = plist.number("emissionRate", most / recipe.life.mean);
    recipe.gravity = plist.vector("gravity");
    recipe.birthPlace = {plist.vector("sourcePosition"), plist.vector("sourcePositionVariance")};
    recipe.angle = plist.varied("angle");
    recipe.speed = plist.varied("speed");
    recipe.startSize = plist.varied("startParticleSize");
    // The default needs `startSize` to have been read already, and takes only its mean.
    recipe.endSize = plist.varied("finishParticleSize", recipe.startSize.mean);
    recipe.startSpin = plist.varied("rotationStart");
    recipe.endSpin = plist.varied("rotationEnd");
    recipe.startColor = plist.color("startColor", Rgba{1});
    // The fallback works channel by channel, so a plist can give just `finishColorAlpha` to make
    // particles fade.
    recipe.endColor = plist.color("finishColor", recipe.startColor);
    return recipe;
}

}  // namespace

ParticleRecipe ParticleRecipe::load(const std::string& plist) {
    try {
        return parse(readAsset(plist));
    } catch (const std::exception& problem) {
        reportBadAsset(plist, problem.what());
        return {};
    }
}

}  // namespace zv
