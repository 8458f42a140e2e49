/*
 * Writes small particle files, runs emitters from them and checks the number, path, colour and
 * light of the particles. Each test names just the entries it needs, and addEmitter() wraps them
 * in a complete file with a picture.
 */
#include <fmt/format.h>

#include "engine/base/Missing.h"
#include "engine/particles/ParticleEmitter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ParticleTest : public EngineTest {
protected:
    ParticleEmitter* addEmitter(std::string_view entries) {
        addPicture("fx/dot.png", 4, 4);
        writeFile("fx/a.plist",
                  fmt::format("<plist><dict><key>image</key><string>dot.png</string>{}</dict></plist>", entries));
        return add<ParticleEmitter>("fx/a.plist");
    }
};

TEST_F(ParticleTest, RateAndLifeSetTheCrowdWhateverTheFrameTime) {
    auto* emitter = addEmitter("<key>rate</key><integer>25</integer><key>life</key><real>2</real>");
    advance(5);
    EXPECT_NEAR(emitter->particleCount(), 50, 1);
    // At 25 a second living 2 s there are 50 at a time, and even one enormous frame must leave
    // that crowd.
    director.step(100'000);
    EXPECT_NEAR(emitter->particleCount(), 50, 1);

    emitter->settings().rate = 0;
    // A little longer than one life, so the last particle has gone.
    advance(2.1f);
    EXPECT_EQ(emitter->particleCount(), 0u);

    emitter->settings().rate = 1e6;
    step(2);
    // However high the rate, the crowd stops at 200.
    EXPECT_EQ(emitter->particleCount(), 200u);
}

TEST_F(ParticleTest, AParticleFliesFallsAndAddsItsLight) {
    auto* emitter = addEmitter(R"(<key>rate</key><real>1</real><key>duration</key><real>1</real>
        <key>life</key><real>4</real><key>speed</key><real>100</real><key>angle</key><real>0</real>
        <key>gravityY</key><real>-50</real><key>additive</key><true/>
        <key>startColor</key><string>#800000</string><key>endColor</key><string>#008000</string>)");
    emitter->setPosition({100, 500});
    scene->addChild(cloneOf(emitter));
    // The particle leaves after 1 s, so it is 2 s old here: x = 100 + 100 * 2 = 300 and y = 500 -
    // 50 * 2² / 2 = 400. Halfway through its life its colour is (64, 64, 0), and the clone's
    // particle on the same spot doubles that.
    director.step(3);
    EXPECT_EQ(draw(), 1);
    EXPECT_EQ(emitter->particleCount(), 1u);
    EXPECT_THAT(pixel({300, 400}), IsColor({128, 128, 0}));
}

TEST_F(ParticleTest, PositionTypeDecidesWhatAParticleFollows) {
    for (const auto& [type, expected] : {std::pair("free", Vec2{100, 100}), std::pair("relative", Vec2{100, 300}),
                                         std::pair("grouped", Vec2{200, 300})}) {
        scene->removeAllChildren();
        // Undoes the move of the round before.
        scene->setPosition({});
        auto* emitter = addEmitter(fmt::format("<key>positionType</key><string>{}</string>", type));
        emitter->settings().endColor = kWhite;
        emitter->setPosition({100, 100});
        advance(0.5f);
        // The emitter moves sideways and its parent upwards, so each type leaves the particle
        // elsewhere: free follows neither, relative only the parent, grouped both.
        emitter->setPositionX(200);
        scene->setPositionY(200);
        draw();
        EXPECT_THAT(pixel(expected), IsColor(kWhite)) << type;
    }
}

TEST_F(ParticleTest, ADamagedFileGivesOneReportAndNoParticles) {
    for (const char* damaged :
         {"<key>rate", "<key>life</key><string>long</string>", "<key>startColor</key><string>#12345g</string>"}) {
        clearMissingThings();
        auto* emitter = addEmitter(damaged);
        advance(0.5f);
        EXPECT_EQ(emitter->particleCount(), 0u);
        EXPECT_THAT(missingThings(), testing::ElementsAre(testing::EndsWith("fx/a.plist"))) << damaged;
    }
}

}  // namespace
