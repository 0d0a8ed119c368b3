# The target `screenshots` takes the README's pictures again. It needs pngquant, which shrinks them to a third.
add_custom_target(screenshots
  COMMAND kestrun-dev drive take.drive
  COMMAND pngquant --force --strip --nofs --ext .png fight.png main-page.png hero.png
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}/docs/screenshots)
