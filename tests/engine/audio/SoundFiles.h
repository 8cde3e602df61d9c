/*
 * Writes small fixture files for tests, a playable sine tone or plain text, creating the folders
 * above them first.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_test {

// A mono 16-bit WAV of a quiet tone, so the mixer has something real to decode.
inline void writeTone(const std::filesystem::path& path, double seconds) {
  const uint32_t rate = 22050;
  const auto samples = static_cast<uint32_t>(rate * seconds);
  std::vector<int16_t> data(samples);
  for (uint32_t i = 0; i < samples; ++i) data[i] = static_cast<int16_t>(2000 * std::sin(i * 0.05));
  auto u32 = [](std::ofstream& out, uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [](std::ofstream& out, uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  const uint32_t bytes = samples * 2;
  out.write("RIFF", 4);
  // The RIFF size leaves out its own 8 leading bytes: 44 header bytes minus 8 gives 36, plus the
  // samples. One second is 22050 samples, so 44100 data bytes and 44136 here.
  u32(out, 36 + bytes);
  out.write("WAVEfmt ", 8);
  u32(out, 16);
  u16(out, 1);  // PCM
  u16(out, 1);  // mono
  u32(out, rate);
  u32(out, rate * 2);
  u16(out, 2);
  u16(out, 16);
  out.write("data", 4);
  u32(out, bytes);
  out.write(reinterpret_cast<const char*>(data.data()), bytes);
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  // Opening truncates an older file, and the temporary stream closes at the end of the statement,
  // so the text can be read on return.
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace audio_test
