#pragma once

#include <QLabel>
#include <QString>

namespace vornaxel {

// A banner picture that opens its address when clicked.
class LinkImage : public QLabel {
  Q_OBJECT
  Q_PROPERTY(QString URL READ url WRITE setUrl)

 public:
  explicit LinkImage(QWidget* parent = nullptr);

  QString url() const { return url_; }
  void setUrl(const QString& url) { url_ = url; }

 private:
  QString url_;
};

}  // namespace vornaxel
