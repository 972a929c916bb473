// SPDX-License-Identifier: GPL-3.0-or-later
// A translation that puts every text of the contexts named in brackets, while it lives: a text
// made of pieces shows several bracketed parts, a whole sentence one.
#pragma once

#include <QCoreApplication>
#include <QTranslator>

#include <initializer_list>
#include <string>
#include <vector>

namespace brimly::test {

class MarkedTranslation {
  public:
    explicit MarkedTranslation(std::initializer_list<const char*> contexts)
        : translator_(contexts) {
        QCoreApplication::installTranslator(&translator_);
    }
    ~MarkedTranslation() { QCoreApplication::removeTranslator(&translator_); }
    MarkedTranslation(const MarkedTranslation&) = delete;
    MarkedTranslation& operator=(const MarkedTranslation&) = delete;

  private:
    class Translator : public QTranslator {
      public:
        explicit Translator(std::initializer_list<const char*> contexts)
            : contexts_(contexts.begin(), contexts.end()) {}
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* source, const char* = nullptr,
                          int = -1) const override {
            for (const std::string& marked : contexts_) {
                if (marked == context)
                    return u'[' + QString::fromUtf8(source) + u']';
            }
            return {};
        }

      private:
        std::vector<std::string> contexts_;
    };
    Translator translator_;
};

} // namespace brimly::test
