# The pictures of the layout of the same name.
