// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpeg_entropy.h"
#include "containers.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <vector>

namespace brimly::codec {

namespace {

// Thrown for anything that makes the file damaged (or unreadable here); caught at the top.
struct Damage {};

[[noreturn]] void damage() {
    throw Damage{};
}

// The file read forwards through a buffer that can look two bytes ahead.
class Input {
  public:
    explicit Input(const Bytes& file) : file_(file) {}

    // The byte `ahead` bytes on without taking it, or -1 past the end of the file.
    int peek(std::size_t ahead = 0) {
        if (at_ + ahead >= filled_) {
            const std::size_t kept = at_ < filled_ ? filled_ - at_ : 0;
            if (kept > 0)
                std::memmove(buffer_.data(), buffer_.data() + at_, kept);
            const std::size_t n = file_.read(offset_, buffer_.data() + kept, buffer_.size() - kept);
            offset_ += n;
            filled_ = kept + n;
            at_ = 0;
            if (ahead >= filled_)
                return -1;
        }
        return buffer_[at_ + ahead];
    }

    int byte() {
        const int b = peek();
        if (b >= 0)
            ++at_;
        return b;
    }

    int be16() {
        const int high = byte();
        const int low = byte();
        if (high < 0 || low < 0)
            damage();
        return high << 8 | low;
    }

    // A segment's contents after its length.
    std::vector<std::uint8_t> segment() {
        const int length = be16();
        if (length < 2)
            damage();
        std::vector<std::uint8_t> data(std::size_t(length - 2));
        for (std::uint8_t& b : data) {
            const int c = byte();
            if (c < 0)
                damage();
            b = std::uint8_t(c);
        }
        return data;
    }

    // The code of the marker that comes next, its 0xFF fill bytes passed over; -1 at the end of
    // the file. Anything but a marker here is damage.
    int marker() {
        const int first = byte();
        if (first < 0)
            return -1;
        if (first != 0xFF)
            damage();
        int code = byte();
        while (code == 0xFF)
            code = byte();
        if (code <= 0) // a cut-off marker, or a stuffed zero outside any scan
            damage();
        return code;
    }

  private:
    const Bytes& file_;
    std::array<std::uint8_t, 64 * 1024> buffer_{};
    std::uint64_t offset_ = 0;
    std::size_t filled_ = 0;
    std::size_t at_ = 0;
};

// A Huffman table as a decoder needs it: codes of up to 9 bits looked up at once, longer ones by
// the first and last code of each length.
struct Huffman {
    static constexpr int fastBits = 9;
    bool defined = false;
    std::array<std::uint16_t, 1 << fastBits> fast{}; ///< length << 8 | symbol; 0 for longer codes
    std::array<std::int32_t, 17> maxCode{};          ///< -1 where no code has that length
    std::array<std::int32_t, 17> firstCode{};
    std::array<std::int32_t, 17> firstValue{};
    std::array<std::uint8_t, 256> values{};

    // Built from a DHT segment's counts per length and symbols; false for a table whose codes
    // do not fit their lengths.
    bool build(const std::uint8_t* counts, const std::uint8_t* symbols, int total) {
        fast.fill(0);
        std::copy(symbols, symbols + total, values.begin());
        std::int32_t code = 0;
        int index = 0;
        for (int length = 1; length <= 16; ++length) {
            const int n = counts[length - 1];
            firstCode[std::size_t(length)] = code;
            firstValue[std::size_t(length)] = index;
            maxCode[std::size_t(length)] = n == 0 ? -1 : code + n - 1;
            for (int i = 0; i < n; ++i, ++code, ++index) {
                if (length > fastBits)
                    continue;
                const int spread = fastBits - length;
                for (int j = 0; j < 1 << spread; ++j)
                    fast[std::size_t(code << spread | j)] =
                        std::uint16_t(length << 8 | symbols[index]);
            }
            if (code > 1 << length)
                return false;
            code <<= 1;
        }
        defined = true;
        return true;
    }
};

// The entropy-coded data of one restart interval, bit by bit, stuffed zeros taken out. It stops
// at the first marker (or the end of the file): a code that needs bits past it is data missing.
class Bits {
  public:
    explicit Bits(Input& in) : in_(in) {}

    // The next `n` bits (1 ≤ n ≤ 16) without taking them; zeros past the end of the data.
    std::uint32_t peek(int n) {
        if (count_ < n)
            fill();
        if (count_ >= n)
            return std::uint32_t(buffer_ >> (count_ - n)) & ((1u << n) - 1);
        return std::uint32_t(buffer_ << (n - count_)) & ((1u << n) - 1);
    }

    void skip(int n) {
        if (n > count_)
            damage(); // the data ended before the code did
        count_ -= n;
    }

    std::uint32_t take(int n) {
        if (n == 0)
            return 0;
        const std::uint32_t v = peek(n);
        skip(n);
        return v;
    }

    int decode(const Huffman& table) {
        const std::uint32_t look = peek(16);
        const std::uint16_t entry = table.fast[look >> (16 - Huffman::fastBits)];
        if (entry != 0) {
            skip(entry >> 8);
            return entry & 0xFF;
        }
        for (int length = Huffman::fastBits + 1; length <= 16; ++length) {
            const auto code = std::int32_t(look >> (16 - length));
            if (code <= table.maxCode[std::size_t(length)]) {
                skip(length);
                return table.values[std::size_t(table.firstValue[std::size_t(length)] + code -
                                                table.firstCode[std::size_t(length)])];
            }
        }
        damage(); // no code of the table begins so
    }

    // The interval's last code has been read: the rest of its byte must be the encoder's 1-bits,
    // and the marker must follow. Ready for the next interval.
    void finish() {
        if (count_ >= 8)
            damage(); // whole bytes the blocks did not need
        const std::uint64_t ones = (std::uint64_t(1) << count_) - 1;
        if ((buffer_ & ones) != ones)
            damage(); // padding that is not the encoder's
        count_ = 0;
        fill();
        if (count_ != 0)
            damage();
        atMarker_ = false;
    }

  private:
    void fill() {
        while (count_ <= 56 && !atMarker_) {
            const int b = in_.peek();
            if (b < 0 || (b == 0xFF && in_.peek(1) != 0)) {
                atMarker_ = true; // a marker, or the end of the file
                return;
            }
            in_.byte();
            if (b == 0xFF)
                in_.byte(); // the stuffed zero
            buffer_ = buffer_ << 8 | std::uint64_t(b);
            count_ += 8;
        }
    }

    Input& in_;
    std::uint64_t buffer_ = 0;
    int count_ = 0; ///< bits of `buffer_` not yet used (its lowest)
    bool atMarker_ = false;
};

struct Component {
    int id = 0;
    int h = 1;
    int v = 1;
    int blocksWide = 0;
    int blocksHigh = 0;
    /// For a progressive frame: of each block, which of coefficients 1–63 are non-zero so far.
    std::vector<std::uint64_t> nonZero;
};

struct ScanComponent {
    Component* component = nullptr;
    const Huffman* dc = nullptr;
    const Huffman* ac = nullptr;
};

int ceilDiv(std::int64_t a, std::int64_t b) {
    return int((a + b - 1) / b);
}

class Walker {
  public:
    Walker(const Bytes& file, const std::atomic<bool>* stop) : in_(file), stop_(stop) {}

    bool run() {
        if (in_.byte() != 0xFF || in_.byte() != 0xD8)
            return false;
        int code = in_.marker();
        for (;;) {
            // The end of the file, or the end marker: complete after a complete scan.
            if (code < 0 || code == 0xD9)
                return scans_ > 0;
            if (code == 0xDA) {
                code = scan();
                continue;
            }
            if (code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC9 || code == 0xCA)
                frame(code);
            else if ((code >= 0xC3 && code <= 0xCF && code != 0xC4 && code != 0xC8 &&
                      code != 0xCC) ||
                     code == 0xD8)
                return false; // lossless, hierarchical, or a second start of image
            else if (code == 0xC4)
                huffmanTables(in_.segment());
            else if (code == 0xDD) {
                const std::vector<std::uint8_t> d = in_.segment();
                if (d.size() != 2)
                    damage();
                restartInterval_ = d[0] << 8 | d[1];
            } else if ((code < 0xD0 || code > 0xD7) && code != 0x01)
                in_.segment(); // (restart markers and TEM have no segment)
            code = in_.marker();
        }
    }

  private:
    void frame(int code) {
        if (seenFrame_)
            damage();
        const std::vector<std::uint8_t> d = in_.segment();
        if (d.size() < 6)
            damage();
        seenFrame_ = true;
        progressive_ = code == 0xC2 || code == 0xCA;
        arithmetic_ = code >= 0xC9;
        const int precision = d[0];
        height_ = d[1] << 8 | d[2];
        width_ = d[3] << 8 | d[4];
        const int n = d[5];
        if ((precision != 8 && precision != 12) || width_ == 0 || height_ == 0 || n < 1 ||
            d.size() != std::size_t(6 + 3 * n))
            damage();
        for (int i = 0; i < n; ++i) {
            Component c;
            c.id = d[std::size_t(6 + 3 * i)];
            c.h = d[std::size_t(7 + 3 * i)] >> 4;
            c.v = d[std::size_t(7 + 3 * i)] & 15;
            if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                damage();
            hMax_ = std::max(hMax_, c.h);
            vMax_ = std::max(vMax_, c.v);
            components_.push_back(std::move(c));
        }
        for (Component& c : components_) {
            c.blocksWide = ceilDiv(ceilDiv(std::int64_t(width_) * c.h, hMax_), 8);
            c.blocksHigh = ceilDiv(ceilDiv(std::int64_t(height_) * c.v, vMax_), 8);
        }
    }

    void huffmanTables(const std::vector<std::uint8_t>& d) {
        std::size_t at = 0;
        while (at < d.size()) {
            if (d.size() - at < 17)
                damage();
            const int kind = d[at] >> 4;
            const int slot = d[at] & 15;
            if (kind > 1 || slot > 3)
                damage();
            int total = 0;
            for (std::size_t i = 1; i <= 16; ++i)
                total += d[at + i];
            if (total > 256 || d.size() - at - 17 < std::size_t(total))
                damage();
            Huffman& table = (kind == 0 ? dc_ : ac_)[std::size_t(slot)];
            if (!table.build(&d[at + 1], &d[at + 17], total))
                damage();
            at += 17 + std::size_t(total);
        }
    }

    // One scan, from its header to the marker after its data, whose code it returns (-1 for
    // the end of the file).
    int scan() {
        const std::vector<std::uint8_t> d = in_.segment();
        if (!seenFrame_ || d.empty())
            damage();
        const int n = d[0];
        if (n < 1 || n > 4 || d.size() != std::size_t(4 + 2 * n))
            damage();
        std::vector<ScanComponent> parts;
        for (int i = 0; i < n; ++i) {
            const int id = d[std::size_t(1 + 2 * i)];
            const int tables = d[std::size_t(2 + 2 * i)];
            ScanComponent part;
            for (Component& c : components_)
                if (c.id == id)
                    part.component = &c;
            if (part.component == nullptr || (tables >> 4) > 3 || (tables & 15) > 3)
                damage();
            part.dc = &dc_[std::size_t(tables >> 4)];
            part.ac = &ac_[std::size_t(tables & 15)];
            parts.push_back(part);
        }
        ss_ = d[std::size_t(1 + 2 * n)];
        se_ = d[std::size_t(2 + 2 * n)];
        ah_ = d[std::size_t(3 + 2 * n)] >> 4;
        const int al = d[std::size_t(3 + 2 * n)] & 15;
        if (progressive_) {
            if (ss_ > se_ || se_ > 63 || (ss_ == 0 && se_ != 0) || (ss_ > 0 && n != 1) || al > 13)
                damage();
        } else {
            ss_ = 0;
            se_ = 63;
            ah_ = 0;
        }
        if (!arithmetic_)
            for (const ScanComponent& part : parts)
                if ((ss_ == 0 && ah_ == 0 && !part.dc->defined) || (se_ > 0 && !part.ac->defined))
                    damage();
        // The blocks in their order: one component's on their own, or MCUs of several.
        const bool interleaved = n > 1;
        Component& first = *parts[0].component;
        const int mcusWide = interleaved ? ceilDiv(width_, 8 * hMax_) : first.blocksWide;
        const int mcusHigh = interleaved ? ceilDiv(height_, 8 * vMax_) : first.blocksHigh;
        const std::int64_t mcus = std::int64_t(mcusWide) * mcusHigh;
        ++scans_;
        if (arithmetic_)
            return arithmeticScan(mcus);
        if (progressive_ && ss_ > 0 && first.nonZero.empty())
            first.nonZero.assign(std::size_t(first.blocksWide) * std::size_t(first.blocksHigh), 0);
        Bits bits(in_);
        eobRun_ = 0;
        for (std::int64_t m = 0; m < mcus; ++m) {
            if (restartInterval_ > 0 && m > 0 && m % restartInterval_ == 0) {
                bits.finish();
                if (in_.marker() != 0xD0 + int((m / restartInterval_ - 1) & 7))
                    damage();
                eobRun_ = 0;
            }
            if ((m & 1023) == 0 && stop_ != nullptr && stop_->load())
                damage();
            const int x = int(m % mcusWide);
            const int y = int(m / mcusWide);
            if (!interleaved) {
                block(bits, parts[0], x, y);
                continue;
            }
            for (const ScanComponent& part : parts)
                for (int v = 0; v < part.component->v; ++v)
                    for (int h = 0; h < part.component->h; ++h)
                        block(bits, part, x * part.component->h + h, y * part.component->v + v);
        }
        bits.finish();
        return in_.marker();
    }

    void block(Bits& bits, const ScanComponent& part, int x, int y) {
        if (!progressive_) {
            sequentialBlock(bits, part);
            return;
        }
        if (ss_ == 0) {
            if (ah_ == 0)
                dcDifference(bits, *part.dc);
            else
                bits.take(1);
            return;
        }
        std::uint64_t& nonZero =
            part.component->nonZero[std::size_t(y) * std::size_t(part.component->blocksWide) +
                                    std::size_t(x)];
        if (ah_ == 0)
            acFirst(bits, *part.ac, nonZero);
        else
            acRefine(bits, *part.ac, nonZero);
    }

    static void dcDifference(Bits& bits, const Huffman& table) {
        const int size = bits.decode(table);
        if (size > 15)
            damage();
        bits.take(size);
    }

    static void sequentialBlock(Bits& bits, const ScanComponent& part) {
        dcDifference(bits, *part.dc);
        for (int k = 1; k < 64;) {
            const int rs = bits.decode(*part.ac);
            const int run = rs >> 4;
            const int size = rs & 15;
            if (size == 0) {
                if (run != 15)
                    return; // end of block
                k += 16;
                if (k > 64)
                    damage();
                continue;
            }
            k += run;
            if (k > 63)
                damage();
            bits.take(size);
            ++k;
        }
    }

    void acFirst(Bits& bits, const Huffman& table, std::uint64_t& nonZero) {
        if (eobRun_ > 0) {
            --eobRun_;
            return;
        }
        for (int k = ss_; k <= se_;) {
            const int rs = bits.decode(table);
            const int run = rs >> 4;
            const int size = rs & 15;
            if (size == 0) {
                if (run != 15) {
                    eobRun_ = (1 << run) - 1 + int(bits.take(run));
                    return;
                }
                k += 16;
                continue;
            }
            k += run;
            if (k > se_)
                damage();
            bits.take(size);
            nonZero |= std::uint64_t(1) << k;
            ++k;
        }
    }

    // Successive approximation of a band: each coefficient already non-zero gets a correction
    // bit wherever a run passes it, and a run counts only the coefficients still zero.
    void acRefine(Bits& bits, const Huffman& table, std::uint64_t& nonZero) {
        int k = ss_;
        if (eobRun_ == 0) {
            for (; k <= se_; ++k) {
                const int rs = bits.decode(table);
                int run = rs >> 4;
                const int size = rs & 15;
                if (size != 0) {
                    if (size != 1)
                        damage();
                    bits.take(1);
                } else if (run != 15) {
                    eobRun_ = (1 << run) + int(bits.take(run));
                    break;
                }
                for (; k <= se_; ++k) {
                    if ((nonZero >> k & 1) != 0)
                        bits.take(1);
                    else if (--run < 0)
                        break;
                }
                if (size != 0) {
                    if (k > se_)
                        damage();
                    nonZero |= std::uint64_t(1) << k;
                }
            }
        }
        if (eobRun_ > 0) {
            for (; k <= se_; ++k)
                if ((nonZero >> k & 1) != 0)
                    bits.take(1);
            --eobRun_;
        }
    }

    // Arithmetic-coded data is not decoded here: each interval must end with a byte that is not
    // zero (see the header), and the restart markers come in sequence, one between two
    // intervals.
    int arithmeticScan(std::int64_t mcus) {
        const std::int64_t intervals =
            restartInterval_ > 0 ? (mcus + restartInterval_ - 1) / restartInterval_ : 1;
        for (std::int64_t interval = 0;; ++interval) {
            if (stop_ != nullptr && stop_->load())
                damage();
            int last = -1;
            for (;;) {
                const int b = in_.peek();
                if (b < 0)
                    damage(); // the end of the file inside the scan
                if (b == 0xFF && in_.peek(1) != 0)
                    break;
                in_.byte();
                if (b == 0xFF)
                    in_.byte();
                last = b;
            }
            if (last == 0)
                damage();
            const int code = in_.marker();
            if (code < 0xD0 || code > 0xD7) {
                if (interval + 1 < intervals)
                    damage();
                return code;
            }
            // (A restart marker after the last interval, with no data after it, is let be.)
            if (restartInterval_ == 0 || interval + 1 > intervals ||
                code != 0xD0 + int(interval & 7))
                damage();
        }
    }

    Input in_;
    const std::atomic<bool>* stop_;
    bool seenFrame_ = false;
    bool progressive_ = false;
    bool arithmetic_ = false;
    int width_ = 0;
    int height_ = 0;
    int hMax_ = 1;
    int vMax_ = 1;
    std::vector<Component> components_;
    std::array<Huffman, 4> dc_{};
    std::array<Huffman, 4> ac_{};
    int restartInterval_ = 0;
    int scans_ = 0;
    int ss_ = 0;
    int se_ = 63;
    int ah_ = 0;
    int eobRun_ = 0;
};

} // namespace

bool jpegEntropySound(const Bytes& file, const std::atomic<bool>* stop) {
    try {
        return Walker(file, stop).run();
    } catch (const Damage&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace brimly::codec
