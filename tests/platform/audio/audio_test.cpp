/*
 * Plays generated tones through AudioSource and checks the outcome in two ways. The AudioTest
 * cases open no device and judge the source's own state and the number of objects in the scene.
 * The LoopbackTest cases open a loopback device and measure the samples it renders, which Listen
 * reduces to peaks, step size and frequency. Game and sound advance in turn there: Record runs a
 * frame, then pulls that frame's share of samples.
 */
#include "platform/audio/audio_source.h"
#include "platform/scene/frame.h"
#include "tests/support/scene_test.h"
#include "tests/support/wav.h"

using namespace Platform;

namespace {

class AudioTest : public SceneTest {
protected:
    static Ref<AudioClip> Tone(float seconds, int channels = 1)
    {
        const std::string path = fmt::format("tone{}x{}.wav", RoundToInt(seconds * 1000), channels);
        Mount(path, ToneWav(seconds, 400, channels));
        return Assets::Load<AudioClip>(path);
    }

    static Ref<AudioSource> Playing(Ref<AudioClip> clip)
    {
        const Ref<AudioSource> source = Make<AudioSource>();
        source->SetClip(clip);
        source->Play();
        return source;
    }
};

TEST_F(AudioTest, PlaysForTheClipsLengthInRealTimeWithoutADevice)
{
    // With game time stopped, a source that followed it would not end; the lengths below are real
    // seconds.
    Time::SetScale(0);
    const struct {
        // A 1 s clip lasts delay + (1 - start) / pitch: a delay of 0.4 gives 1.4 s, a start at 0.7
        // leaves 0.3 s, and a start of -3 counts as 0.
        float pitch, delay, start, lasts;
    } cases[] = {{1, 0, 0, 1}, {2, 0, 0, 0.5f}, {1, 0.4f, 0, 1.4f}, {1, 0, 0.7f, 0.3f}, {1, 0, -3, 1}};
    for (const auto& [pitch, delay, start, lasts] : cases) {
        SCOPED_TRACE(lasts);
        const Ref<AudioSource> source = Make<AudioSource>();
        source->SetClip(Tone(1));
        source->pitch = pitch;
        source->SetTime(start);
        source->PlayDelayed(delay);
        EXPECT_TRUE(source->IsPlaying());
        RunSeconds(lasts - 0.05);
        EXPECT_TRUE(source->IsPlaying());
        RunSeconds(0.1);
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_EQ(source->Time(), 0);
    }
}

TEST_F(AudioTest, ALoopGoesOnUntilItsClipChangesOrItIsDisabled)
{
    const Ref<AudioSource> source = Playing(Tone(1));
    source->loop = true;
    RunSeconds(2.5);
    // Tone(1) names the same path again, tone1000x1.wav, and setting the clip the source already
    // has must not restart it: 2.5 s into a 1 s loop stays at 0.5 s.
    source->SetClip(Tone(1));
    EXPECT_NEAR(source->Time(), 0.5, 0.02);

    source->SetClip(Tone(2));
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->GetObject().SetActive(false);
    // A Play on an inactive object is dropped, not kept for when the object becomes active again.
    source->Play();
    source->GetObject().SetActive(true);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, EmptyClipsAreIgnoredAndAPassingSoundRemovesItself)
{
    const Ref<AudioSource> source = Playing({});
    source->PlayOneShot({});
    source->PlayOneShot(Tone(0));
    EXPECT_FALSE(source->IsPlaying());

    const int objects = Scenes::ObjectCount();
    AudioSource::PlayAt(Tone(0.5f), {1, 2, 3});
    RunSeconds(0.4);
    EXPECT_EQ(Scenes::ObjectCount(), objects + 1);
    RunSeconds(0.2);
    EXPECT_EQ(Scenes::ObjectCount(), objects);
}

TEST_F(AudioTest, AMalformedFileIsAnErrorThatNamesIt)
{
    const std::string good = ToneWav(0.1f);
    const auto patched = [&](size_t at, std::string_view bytes) {
        return std::string(good).replace(at, bytes.size(), bytes);
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes; without it the literal would become an empty view and
    // patch nothing.
    const std::string files[] = {
        "",
        good.substr(0, 30),
        good.substr(0, good.size() - 2),
        patched(0, "OggS"),
        patched(16, "\xff\xff\xff\xff"), // the format's size
        patched(20, "\3"),               // floating-point samples
        patched(22, "\0"sv),             // no channels
        patched(24, "\0\0"sv),           // no sample rate
        patched(34, "\0"sv),             // no bits
    };
    for (const std::string& file : files) {
        Mount("broken.wav", file);
        try {
            Assets::Load<AudioClip>("broken.wav");
            ADD_FAILURE() << "case " << &file - files << " loaded";
        } catch (const Error& error) {
            EXPECT_NE(std::string(error.what()).find("broken.wav"), std::string::npos) << error.what();
        }
    }
}

class LoopbackTest : public AudioTest {
protected:
    static constexpr int sampleRate = 48000;

    struct Heard {
        float left = 0; ///< peak
        float right = 0;
        float largestStep = 0;
        float frequency = 0;
    };

    // The member `ears` is made before this body runs, and the destructor closes the device before
    // `ears` is let go.
    LoopbackTest() { AudioDevice::OpenLoopback(sampleRate); }
    ~LoopbackTest() override { AudioDevice::Close(); }

    /// Plays on for `seconds`, after a few frames in which changes settle.
    static Heard Listen(float seconds = 0.2f)
    {
        Record(0.1f);
        const std::vector<float> mix = Record(seconds);
        Heard heard;
        // Samples alternate left and right, so i - 2 is the previous left one and the loop starts
        // at the second pair. An upward zero crossing marks one period: 80 of them in 0.2 s add up
        // to 80 / 0.2 = 400 Hz.
        for (size_t i = 2; i < mix.size(); i += 2) {
            heard.left = std::max(heard.left, std::abs(mix[i]));
            heard.right = std::max(heard.right, std::abs(mix[i + 1]));
            heard.largestStep = std::max(heard.largestStep, std::abs(mix[i] - mix[i - 2]));
            heard.frequency += mix[i - 2] < 0 && mix[i] >= 0 ? 1 / seconds : 0;
        }
        return heard;
    }

    static std::vector<float> Record(float seconds)
    {
        std::vector<float> mix;
        // A frame takes 48000 / 60 = 800 sample pairs, so 0.2 s is 12 frames.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            RunFrames();
            std::ranges::copy(AudioDevice::RenderLoopback(sampleRate / 60), std::back_inserter(mix));
        }
        return mix;
    }

    Ref<AudioListener> ears = Make<AudioListener>();
};

TEST_F(LoopbackTest, ASourceOnTheLeftIsLouderOnTheLeft)
{
    const Ref<AudioSource> source = Playing(Tone(5));
    source->GetObject().SetPosition({-8, 0, 0});
    Heard heard = Listen();
    EXPECT_GT(heard.left, 3 * heard.right);

    ears->GetObject().SetEulerAngles({0, 180, 0});
    heard = Listen();
    EXPECT_GT(heard.right, 3 * heard.left);

    source->positional = false;
    heard = Listen();
    EXPECT_NEAR(heard.left, heard.right, 0.001);
}

TEST_F(LoopbackTest, LoudnessFollowsVolumeAndDistance)
{
    const Ref<AudioSource> source = Playing(Tone(5));
    const float full = Listen().left;
    ASSERT_GT(full, 0.1);

    using enum AudioSource::Rolloff;
    // `share` is relative to `full`, measured before the source is moved. The source goes straight
    // ahead, so panning does not disturb the left peak. A volume of 3 is no louder than full, and
    // one that is not a number is silent.
    const struct {
        float volume, distance;
        AudioSource::Rolloff rolloff;
        float share;
    } cases[] = {{0.5f, 0, Natural, 0.5f}, {3, 6, Natural, 1},    {1, 12, Natural, 0.5f},
                 {1, 90, Natural, 0},      {1, 48, Linear, 0.5f}, {std::nanf(""), 0, Natural, 0}};
    for (const auto& [volume, distance, rolloff, share] : cases) {
        source->volume = volume;
        source->rolloff = rolloff;
        source->GetObject().SetPosition({0, 0, distance});
        EXPECT_NEAR(Listen().left / full, share, 0.02) << volume << " at " << distance;
    }
}

TEST_F(LoopbackTest, OneShotsOverlapAndPitchRaisesThem)
{
    const Ref<AudioSource> source = Make<AudioSource>();
    source->PlayOneShot(Tone(3));
    const float single = Listen().left;
    source->Stop();
    EXPECT_LT(Listen().left, 0.001);

    source->PlayOneShot(Tone(3));
    source->PlayOneShot(Tone(3), 0.5f);
    // Set after both have started, so the pitch has to reach sounds under way. The two equal tones
    // begin together and add up to 1 + 0.5 = 1.5 times the single peak, and 400 Hz becomes 600.
    source->pitch = 1.5f;
    const Heard heard = Listen(1);
    EXPECT_NEAR(heard.left / single, 1.5, 0.03);
    EXPECT_NEAR(heard.frequency, 600, 3);
}

TEST_F(LoopbackTest, AStreamedLoopHasNoGapsAndRecoversFromALongFrame)
{
    const Ref<AudioSource> source = Playing(Tone(9, 2));
    source->loop = true;
    // From 7.5 s in a 9 s clip, the 12.1 s that Listen runs cross the seam twice.
    source->SetTime(7.5f);
    const Heard heard = Listen(12);
    EXPECT_NEAR(heard.frequency, 400, 0.5);
    // A sine of peak A moves by at most A * 2 * pi * 400 / 48000, about 0.052 A, per sample; a gap
    // would show as a larger jump. The 1.2 is tolerance.
    EXPECT_LT(heard.largestStep, heard.left * 2 * pi * 400 / sampleRate * 1.2f);

    // Ten seconds are rendered with no frame run in between.
    AudioDevice::RenderLoopback(10 * sampleRate);
    EXPECT_NEAR(Listen().left, heard.left, 0.01);

    source->loop = false;
    Record(10);
    EXPECT_LT(Listen().left, 0.001);
}

TEST_F(LoopbackTest, NothingIsHeardBeforeADelayOrWhileTheApplicationIsPaused)
{
    Playing(Tone(5))->PlayDelayed(0.35f);
    // This covers 0 to 0.3 s, still inside the delay; the next Listen measures from 0.4 s, just
    // past it.
    EXPECT_LT(Listen().left, 0.001);
    EXPECT_GT(Listen().left, 0.1);

    Frame::NotifyPause(true);
    EXPECT_LT(Listen().left, 0.001);
    Frame::NotifyPause(false);
    EXPECT_GT(Listen().left, 0.1);
}

TEST_F(LoopbackTest, VoicesAreGivenBack)
{
    const Ref<AudioSource> source = Make<AudioSource>();
    const Ref<AudioClip> blip = Tone(0.05f);
    for (int frame = 0; frame < 400; ++frame) {
        source->PlayOneShot(blip);
        // Destroying the object has to free its voice just as reaching the end does: 800 sounds
        // start in this loop, and one more must still be heard.
        Destroy(Playing(blip)->GetObject());
        Record(1.0f / 60);
    }
    source->PlayOneShot(Tone(1));
    EXPECT_GT(Listen().left, 0.1);
}

} // namespace
