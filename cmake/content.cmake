# `pack` turns content/ into the packaged data (data/) and the built-in cloud folder (cloud/).
add_custom_target(content)
